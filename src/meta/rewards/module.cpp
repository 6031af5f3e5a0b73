/*
 * Adds the reward targets, effectors, flying pieces, pools, presenters and popup to the given
 * registry.
 */
#include "meta/rewards/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/effect_pools.h"
#include "meta/rewards/gift_package_display.h"
#include "meta/rewards/present_pool.h"
#include "meta/rewards/reward_effect_layer.h"

namespace zantrix {

void RegisterRewards(Types& types) {
  types.Add<CoinRewardTarget, HeartRewardTarget, HammerRewardTarget, SwapRewardTarget, RefreshRewardTarget,
            ItemInGameRewardTarget, TargetReward>();
  // `PowerUpPresenter` holds its effector through a base pointer, so the concrete types are listed
  // here. The coin and heart effectors are plain members of their presenters.
  types.Add<HammerRewardEffector, SwapRewardEffector, RefreshRewardEffector>();
  types.Add<CoinEffect, StarEffect, CoinAmin, CoinEffectPool, StarEffectPool, BlinkEffectPool, RewardEffectLayer>();
  types.Add<CoinPresenter, AddHeartPresenter, InfHeartPresenter, HammerPresenter, SwapPresenter, RefreshPresenter>();
  types.Add<PresentPool, GiftPackageDisplay>();
}

}  // namespace zantrix
