#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/audio/sound.h"
#include "framework/singleton.h"
#include "meta/gifts/gift.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace zantrix {

class ChestView;

/// Fills the star bar, and opens and pays the chests on it.
class DailyTaskStarManager : public SerializedSingleton<DailyTaskStarManager> {
 public:
  /// A fill has ended.
  static inline Event<> onClaimStar;

  /// Brings the bar to the stored stars, then opens every chest that they reach and that has not been paid.
  void SetUp(int maxStar);
  /// Shows the stored stars and chests at once, which on a new day are none.
  void OnNextDay();

 private:
  void OnCreate() override;
  void OnEnable() override { Redraw(); }

  void Redraw();
  void ShowNumber(int stars);
  void CompleteFill();
  int OpenedChests() const;
  int ReachedChests() const;
  /// Opens the chests from `first` up to but not including `end`.
  void ClaimReward(int first, int end);

  Ref<Slider> slider;
  Ref<Text> starNum;
  /// The stars that each of the three chests takes, ascending.
  std::vector<int> rewardMilestone;
  Ref<ChestView> chestView;
  /// What is paid for chest 1, 2, 3, for 1 and 2 together, for 2 and 3, and for all three.
  std::vector<GiftPackage> gift;
  Audio chestAudio;

  /// The number on the bar.
  int currentStar = 0;
  Tween fill;

  FIELDS(DailyTaskStarManager, (Component), slider, starNum, rewardMilestone, chestView, gift, chestAudio)
};

}  // namespace zantrix
