#include "meta/daily_rewards/daily_reward_claim_button.h"

#include "meta/daily_rewards/daily_reward_manager.h"
#include "meta/home/ad_notify.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sdk/ads/ad_services.h"

namespace zantrix {
namespace {

/// The reward that was ready when its button was tapped. It depends on no view, since a video may come in between.
struct PendingClaim {
  void operator()() const {
    const int claimed = DailyRewardsClaimedToday();
    const auto manager = DailyRewardManager::Instance();
    const bool dayEnded = day != Database::DailyRewardDay();
    if (!dayEnded && claimed != milestone) return;
    // A video that ran over midnight pays what it promised, and takes nothing from the new day.
    UserDataManager::Instance().SaveAsOne([&] {
      if (!dayEnded) Database::SetDailyRewardMilestone(milestone + 1);
      gift->ClaimGift(where);
    });
    if (manager) dayEnded ? manager->Initialize() : manager->OnClaimReward();
    RewardDisplayUtility::Show(Gifts{gift});
  }

  int day;
  int milestone;
  std::shared_ptr<IGift> gift;
  std::string where;
};

}  // namespace

void DailyRewardClaimButtonFree::OnButtonClick() {
  const auto manager = DailyRewardManager::Instance();
  const int milestone = manager->CurrentMilestone();
  // The day may have ended since the button was shown.
  manager->Initialize();
  if (manager->CurrentMilestone() != milestone) return;

  Earn({Owner::App(), PendingClaim{Database::DailyRewardDay(), milestone, gift, adWhere}});
}

void DailyRewardClaimButton::Earn(Callback claim) {
  Service<IRewardedVideo>::Impl().Show(adWhere, Database::Level(), std::move(claim), AdNotify::OnFailed());
}

}  // namespace zantrix
