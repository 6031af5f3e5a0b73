/*
 * Holds presenters that have left the popup, then schedules their flights.
 */
#include "meta/rewards/reward_effect_layer.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"

namespace zantrix {

RewardEffectLayer& RewardEffectLayer::Ensure() {
  if (!Instance()) Assets::Spawn(kPath);
  return *Instance();
}

void RewardEffectLayer::MoveToLayer(const std::vector<Ref<IPresenter>>& presenters) {
  for (const auto& presenter : presenters) {
    presenter->Transform().SetParent(&GetNode());
    presentersInLayer.push_back(presenter);
  }
}

void RewardEffectLayer::ShowEffectPresenters(float interval) {
  // Emptied before scheduling, so a second call does not fly the same presenters again.
  const auto presenters = std::exchange(presentersInLayer, {});
  for (std::size_t i = 0; i < presenters.size(); ++i) {
    const Ref<IPresenter> presenter = presenters[presenters.size() - 1 - i];
    // Of 3 presenters at 0.12 s, the third leaves at once, the second after 0.12 s and the first
    // after 0.24 s.
    tween::DelayedCall(presenter, i * interval, [presenter] { presenter->DoRewardEffect(); });
  }
}

}  // namespace zantrix
