#pragma once

#include <string>

#include "engine/tween/animator.h"
#include "framework/prelude.h"

namespace zantrix {

/// Repeats an effect after pauses of random length.
class RandomTimeEffect : public Component {
 protected:
  virtual Routine IEEffect();
  /// One run of the effect.
  virtual Routine DoEffect() = 0;

 private:
  void OnStart() override { StartRoutine(IEEffect()); }

  /// Before the first pause.
  float delayTime = 0;
  float minTime = 0;
  float rangeTime = 0;

  FIELDS(RandomTimeEffect, (Component), delayTime, minTime, rangeTime)
};

/// Plays a clip now and then.
class AnimationRandom : public RandomTimeEffect {
  Routine DoEffect() override;

  Ref<Animator> animator;
  float animationTime = 0;
  std::string animName;

  FIELDS(AnimationRandom, (RandomTimeEffect), animator, animationTime, animName)
};

/// Plays the `MonoEffect` of its node now and then.
class TweenRandomTime : public RandomTimeEffect {
  Routine DoEffect() override;
  void OnDestroy() override { playing.Kill(); }

  Tween playing;

  FIELDS(TweenRandomTime, (RandomTimeEffect))
};

}  // namespace zantrix
