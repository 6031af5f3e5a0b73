#pragma once

#include <vector>

#include "framework/singleton.h"
#include "meta/time/countdown.h"

namespace zantrix {

/// How many of today's rewards are claimed. The first to ask on a new day starts it.
int DailyRewardsClaimedToday();

/// One of the day's rewards: waiting for its turn, ready, or claimed.
class DailyRewardElement : public Component {
 public:
  void SetupButton(bool isReady, bool isClaimed);
  void ResetElement(bool isReady) { SetupButton(isReady, false); }
  /// Pops the tick in.
  void OnClaimReward();

 private:
  Ref<Node> notReadyIcon;
  Ref<Node> claimedIcon;
  Ref<Node> readyIcon;
  Ref<Node> readyButton;

  FIELDS(DailyRewardElement, (Component), notReadyIcon, claimedIcon, readyIcon, readyButton)
};

/// Shows the day's rewards, which are claimed one after the other.
class DailyRewardManager : public SerializedSingleton<DailyRewardManager> {
 public:
  /// The index of the reward that is shown as ready.
  int CurrentMilestone() const { return currentMilestone; }
  /// Redraws from the record, after starting a new day if one is due.
  void Initialize();
  /// Shows that the reward which was ready has been claimed.
  void OnClaimReward();

 private:
  void OnCreate() override;
  void OnEnable() override { Initialize(); }
  void OnPause(bool paused) override;

  std::vector<Ref<DailyRewardElement>> dailyRewardElements;
  Ref<MonoCountdown> countdown;

  int currentMilestone = 0;

  FIELDS(DailyRewardManager, (Component), dailyRewardElements, countdown)
};

}  // namespace zantrix
