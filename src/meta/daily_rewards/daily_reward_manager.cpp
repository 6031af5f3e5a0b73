/*
 * Draws the row of daily rewards from one stored count, the milestone: those before it are
 * claimed, the one at it is ready and the rest wait. Each redraw reads it through
 * `DailyRewardsClaimedToday`, which applies the daily reset first. Enabling, resuming, the
 * countdown's end and a claim all lead to `Initialize`, which also passes the count to the badge.
 */
#include "meta/daily_rewards/daily_reward_manager.h"

#include "engine/tween/tweens.h"
#include "meta/daily_rewards/daily_rewards_popup.h"
#include "meta/time/daily_reset.h"
#include "player/database.h"

namespace zantrix {
namespace {

constexpr float kTickSeconds = 0.2f;

constexpr DailyReset kReset{Database::DailyRewardDay, Database::SetDailyRewardDay,
                            [] { Database::SetDailyRewardMilestone(0); }};

}  // namespace

int DailyRewardsClaimedToday() {
  kReset.Apply();
  return Database::DailyRewardMilestone();
}

void DailyRewardElement::SetupButton(bool isReady, bool isClaimed) {
  claimedIcon->SetActive(isClaimed);
  notReadyIcon->SetActive(!isClaimed && !isReady);
  readyIcon->SetActive(isReady && !isClaimed);
  readyButton->SetActive(isReady && !isClaimed);
}

void DailyRewardElement::OnClaimReward() {
  SetupButton(false, true);
  tween::Scale(claimedIcon, 1, kTickSeconds).From(0).SetEase(Ease::OutBack);
}

void DailyRewardManager::OnCreate() {
  SerializedSingleton::OnCreate();
  countdown->SetupTargetTime(std::make_unique<DailyResetTargetTime>(kReset));
  countdown->StartCountDown();
  countdown->RegistryExpireTime({this, [this] { Initialize(); }});
}

void DailyRewardManager::OnPause(bool paused) {
  if (!paused) Initialize();
}

void DailyRewardManager::Initialize() {
  currentMilestone = DailyRewardsClaimedToday();
  // With a milestone of 2, elements 0 and 1 are claimed and 2 is ready; once the milestone equals
  // the size, none is ready.
  for (int i = 0; i < std::ssize(dailyRewardElements); ++i) {
    dailyRewardElements[i]->SetupButton(i == currentMilestone, i < currentMilestone);
  }
  if (const auto badge = DailyRewardRemainingReward::Instance()) badge->UpdateUnclaimReward(currentMilestone);
}

void DailyRewardManager::OnClaimReward() {
  // Must come before `Initialize`, which moves `currentMilestone` on from the reward just claimed.
  dailyRewardElements.at(currentMilestone)->OnClaimReward();
  Initialize();
}

}  // namespace zantrix
