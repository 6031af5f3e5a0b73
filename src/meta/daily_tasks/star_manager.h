#pragma once

#include "engine/tween/tween.h"
#include "framework/audio/sound.h"
#include "framework/singleton.h"
#include "meta/daily_tasks/task_chests.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace zantrix {

class ChestView;

/// Fills the star bar, and opens the chests on it: those paid as their stars were claimed, and any still owed.
class DailyTaskStarManager : public SerializedSingleton<DailyTaskStarManager> {
 public:
  /// A fill has ended.
  static inline Event<> onClaimStar;

  /// Brings the bar to the stored stars, then opens every chest that they reach and that has not been seen opening.
  void SetUp(int maxStar);
  /// Shows the stored stars and chests at once, which on a new day are none.
  void OnNextDay();
  /// The bar is running up to the stored stars, after which the chests that they reach open.
  bool Filling() const { return fill.Active(); }

 private:
  void OnCreate() override;
  void OnEnable() override { Redraw(); }

  void Redraw();
  void ShowNumber(int stars);
  void CompleteFill();
  void ShowOpening(TaskChests::Unshown chests);

  Ref<Slider> slider;
  Ref<Text> starNum;
  Ref<ChestView> chestView;
  Audio chestAudio;

  /// The number on the bar.
  int currentStar = 0;
  Tween fill;

  FIELDS(DailyTaskStarManager, (Component), slider, starNum, chestView, chestAudio)
};

}  // namespace zantrix
