#pragma once

#include <vector>

#include "framework/singleton.h"
#include "meta/rewards/presenter.h"

namespace zantrix {

/// The screen layer on which rewards stay visible while they fly.
class RewardEffectLayer : public SerializedSingleton<RewardEffectLayer> {
 public:
  /// The template that holds the layer and every pool of the rewards.
  static constexpr auto kPath = "Rewards/RewardEffects";

  /// The scene's layer. A scene that was authored without one gets it now, since a reward may come at any time.
  static RewardEffectLayer& Ensure();

  /// Takes the presenters over without moving them on screen.
  void MoveToLayer(const std::vector<Ref<IPresenter>>& presenters);
  /// Starts the flights of those taken over, the last one first, `interval` unscaled seconds apart.
  void ShowEffectPresenters(float interval);

 private:
  std::vector<Ref<IPresenter>> presentersInLayer;

  FIELDS(RewardEffectLayer, (Component))
};

}  // namespace zantrix
