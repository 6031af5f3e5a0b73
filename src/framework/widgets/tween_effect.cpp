/*
 * Builds a shake about z from three tweens in sequence: out, to and fro, and back to rest.
 */
#include "framework/widgets/tween_effect.h"

#include "engine/tween/tweens.h"

namespace zantrix {

Tween VibrateEffect::GetTween() {
  // An even number of yoyo swings ends back at targetZ, from where the last half swing returns to
  // zero.
  constexpr int kSwings = 6;
  Node& shaken = GetNode();
  // Clears any tilt left by a shake that was cut short.
  shaken.SetLocalRotation(kNoRotation);
  return Sequence(shaken)
      .Append(tween::LocalRotate(shaken, {0, 0, targetZ}, duration / 2))
      .Append(tween::LocalRotate(shaken, {0, 0, -targetZ}, duration).SetLoops(kSwings, Loop::Yoyo))
      .Append(tween::LocalRotate(shaken, Vec3(0), duration / 2));
}

}  // namespace zantrix
