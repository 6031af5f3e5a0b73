#pragma once

#include "engine/tween/tween.h"
#include "framework/audio/sound.h"
#include "framework/singleton.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace zantrix {

/// The hammer's model, and its strike.
class Hammer : public SerializedSingleton<Hammer> {
 public:
  Event<> OnHammeringCompleted;

  /// Strikes at a world position. `whenHammerCompleted` runs just after the blow.
  Tween Hammering(Vec3 position, Callback whenHammerCompleted);
  void PlayImpactEffect();

 private:
  void OnCreate() override;
  void Hit();

  Ref<Animator> animator;
  Ref<Node> model;
  /// Swings from the right, and is turned round for a cell on that side so as to stay on the screen.
  Ref<Node> arm;
  Audio hammerAudio;
  Ref<ParticleSystem> impactEffect;

  FIELDS(Hammer, (Component), animator, model, arm, hammerAudio, impactEffect)
};

}  // namespace zantrix
