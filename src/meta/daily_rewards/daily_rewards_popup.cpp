/*
 * Closes the rewards screen and keeps the badge's count, which is worked out again on enabling, on
 * resuming and when the countdown ends, or is pushed in by `DailyRewardManager`.
 */
#include "meta/daily_rewards/daily_rewards_popup.h"

#include "meta/daily_rewards/daily_reward_manager.h"

namespace zantrix {

void DailyRewardsPopup::OnCreate() {
  closeButton->onClick.Subscribe(this, [this] { PopUp::Hide(this); });
}

void DailyRewardRemainingReward::OnCreate() {
  SerializedSingleton::OnCreate();
  countdown->RegistryExpireTime({this, [this] { Refresh(); }});
}

void DailyRewardRemainingReward::OnPause(bool paused) {
  if (!paused) Refresh();
}

void DailyRewardRemainingReward::Refresh() { UpdateUnclaimReward(DailyRewardsClaimedToday()); }

void DailyRewardRemainingReward::UpdateUnclaimReward(int milestone) {
  // With a total of 5, a milestone of 2 leaves 3, and one of 5 hides the badge.
  const int left = totalReward - milestone;
  notification->SetActive(left > 0);
  unclaimRewards->SetText(std::to_string(left));
}

}  // namespace zantrix
