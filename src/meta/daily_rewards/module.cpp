/*
 * Registers the components of the daily rewards in two calls: those that show and claim the
 * rewards, then the popup, its button and the badge.
 */
#include "meta/daily_rewards/module.h"

#include "engine/reflect/types.h"
#include "meta/daily_rewards/daily_reward_claim_button.h"
#include "meta/daily_rewards/daily_reward_manager.h"
#include "meta/daily_rewards/daily_rewards_popup.h"

namespace zantrix {

void RegisterDailyRewards(Types& types) {
  types.Add<DailyRewardManager, DailyRewardElement, DailyRewardClaimButtonFree, DailyRewardClaimButton>();
  types.Add<DailyRewardsPopup, DailyRewardsButton, DailyRewardRemainingReward>();
}

}  // namespace zantrix
