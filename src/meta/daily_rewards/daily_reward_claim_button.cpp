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
  /// What became of the reward while the player paid for it.
  enum class Outcome {
    /// It is the day's ready reward still.
    StillReady,
    /// A new day began, as a video ran over midnight.
    DayEnded,
    /// Another claim took it first.
    AlreadyClaimed,
  };

  Outcome Check() const {
    // This starts the new day if one is due, which moves the stored day on.
    const int claimed = DailyRewardsClaimedToday();
    if (day != Database::DailyRewardDay()) return Outcome::DayEnded;
    return claimed == milestone ? Outcome::StillReady : Outcome::AlreadyClaimed;
  }

  void operator()() const {
    const auto manager = DailyRewardManager::Instance();
    switch (Check()) {
      case Outcome::StillReady:
        UserDataManager::Instance().SaveAsOne([&] {
          Database::SetDailyRewardMilestone(milestone + 1);
          gift->ClaimGift(where);
        });
        if (manager) manager->OnClaimReward();
        break;
      case Outcome::DayEnded:
        // It pays what it promised, and takes nothing from the new day.
        UserDataManager::Instance().SaveAsOne([&] { gift->ClaimGift(where); });
        if (manager) manager->Initialize();
        break;
      case Outcome::AlreadyClaimed:
        return;
    }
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
