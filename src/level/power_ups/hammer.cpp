/*
 * Plays a strike as one timed sequence: the swing, the blow with its sound, vibration and
 * particles, the caller's callback, then the hiding of the model and the completion event. A new
 * level cuts it short.
 */
#include "level/power_ups/hammer.h"

#include "board/signals.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "framework/audio/vibration.h"

namespace zantrix {
namespace {

constexpr float kSwingSeconds = 0.59f;
/// From the blow until the stack gives way, and from then until the hammer is gone.
constexpr float kImpactSeconds = 0.12f;
constexpr float kLiftSeconds = 0.09f;

}  // namespace

void Hammer::OnCreate() {
  SerializedSingleton::OnCreate();
  model->SetActive(false);
  // The kill drops the steps still to come, the one that hides the model included, so the model
  // has to be hidden by hand.
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) {
    tween::Kill(this);
    model->SetActive(false);
  });
}

Tween Hammer::Hammering(Vec3 position, Callback whenHammerCompleted) {
  GetNode().SetPosition(position);
  arm->SetLocalEuler(kUp * (position.x > 0 ? 180.0f : 0.0f));
  model->SetActive(true);
  animator->Play("Hammering");
  // The blow lands at 0.59 s, the caller's callback runs at 0.71 s and the model goes at 0.80 s.
  return Sequence(this)
      .AppendInterval(kSwingSeconds)
      .AppendCallback(this, [this] { Hit(); })
      .AppendInterval(kImpactSeconds)
      .AppendCallback(this, whenHammerCompleted)
      .AppendInterval(kLiftSeconds)
      .AppendCallback(this, [this] {
        model->SetActive(false);
        OnHammeringCompleted.Raise();
      });
}

void Hammer::Hit() {
  hammerAudio.Play();
  Service<IVibration>::Impl().Light();
  PlayImpactEffect();
}

void Hammer::PlayImpactEffect() {
  if (impactEffect) impactEffect->Play();
}

}  // namespace zantrix
