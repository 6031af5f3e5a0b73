/*
 * Runs a loop in which a random pause alternates with one awaited run of the subclass's effect.
 */
#include "framework/widgets/random_time_effect.h"

#include "engine/core/random.h"
#include "framework/widgets/tween_effect.h"

namespace zantrix {

Routine RandomTimeEffect::IEEffect() {
  co_await Seconds(delayTime);
  while (Enabled()) {
    // With minTime 2 and rangeTime 3 the pause falls between 2 and 5 seconds.
    co_await Seconds(Random::Cosmetic().Range(minTime, minTime + rangeTime));
    co_await DoEffect();
  }
}

Routine AnimationRandom::DoEffect() {
  animator->Play(animName);
  co_await Seconds(animationTime);
}

Routine TweenRandomTime::DoEffect() {
  // Kept in a field so that OnDestroy can kill a tween still in flight.
  playing = Get<MonoEffect>()->GetTween();
  co_await playing;
}

}  // namespace zantrix
