/*
 * Declares the rewards screen, the button that opens it and the badge that counts what is left.
 * The badge reads the record by itself, so it needs no `DailyRewardManager` to be present. When
 * there is one, its redraws push the milestone in as well.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "framework/singleton.h"
#include "meta/time/countdown.h"

namespace zantrix {

/// The screen of the day's rewards.
class DailyRewardsPopup : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/DailyRewardsPopUp.template";

 private:
  void OnCreate() override;

  Ref<Button> closeButton;

  FIELDS(DailyRewardsPopup, (Component), closeButton)
};

/// Opens the day's rewards on a click.
class DailyRewardsButton : public Component, public IClickHandler {
 public:
  void OnClick() override { PopUp::Show<DailyRewardsPopup>(); }

  FIELDS(DailyRewardsButton, (Component))
};

/// The badge that counts the rewards left today.
class DailyRewardRemainingReward : public SerializedSingleton<DailyRewardRemainingReward> {
 public:
  // Takes the number claimed, not the number left.
  void UpdateUnclaimReward(int milestone);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnPause(bool paused) override;

  void Refresh();

  Ref<Text> unclaimRewards;
  Ref<MonoCountdown> countdown;
  // Has to match the number of elements in `DailyRewardManager`, which this class does not read.
  int totalReward = 5;
  Ref<Node> notification;

  FIELDS(DailyRewardRemainingReward, (Component), unclaimRewards, countdown, totalReward, notification)
};

}  // namespace zantrix
