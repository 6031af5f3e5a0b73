/*
 * Marks an arrival with a borrowed flash and a scale pulse. The flash goes back after 1.5 s
 * through a delayed call tied to the pool, not to the node.
 */
#include "meta/rewards/effect_utility.h"

#include "engine/tween/tweens.h"
#include "meta/rewards/effect_pools.h"

namespace zantrix {

void EffectUtility::BlinkImpactEffect(const Node& node) {
  constexpr float kFlashSeconds = 1.5f;
  const auto pool = BlinkEffectPool::Instance();
  if (!pool) return;

  // Placed beside the node, under the same parent, so a pulse of the node does not scale the
  // flash.
  const Ref<ParticleSystem> flash = pool->Get(node.Parent());
  flash->GetNode().SetLocalScale(1);
  flash->GetNode().SetPosition(node.Position());
  tween::DelayedCall(pool, kFlashSeconds, [pool, flash] { pool->Release(flash); });
}

Tween EffectUtility::ZoomInOut(Node& node, float zoomScale) {
  constexpr float kStepSeconds = 0.2f;
  return Sequence(node)
      .Append(tween::Scale(node, zoomScale, kStepSeconds).SetEase(Ease::OutExpo))
      .Append(tween::Scale(node, 1, kStepSeconds).SetEase(Ease::InExpo));
}

}  // namespace zantrix
