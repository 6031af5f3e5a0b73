/*
 * Follows gifts from their popup to the counters on the home screen, and lives through a closed
 * game and a refill. Waits stand between the steps because the counters change when a gift lands,
 * not when it is claimed.
 */
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "meta/lives/heart_system.h"
#include "meta/rewards/reward_display_utility.h"
#include "meta/rewards/target_reward.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using RewardsJourney = GameTest;

TEST_F(RewardsJourney, AGiftPopsUpAndFliesToItsCounter) {
  options.record = {"coin=1000"};
  Driver& game = Start();
  ASSERT_TRUE(CoinRewardTarget::Target() && HeartRewardTarget::Target() && HammerRewardTarget::Target());

  const Gifts gifts = MakeGifts(CoinGift(250), InfHeartGift(30), HammerGift(2));
  RewardDisplayUtility::Claim(gifts, "test");
  RewardDisplayUtility::Show(gifts);
  game.Wait(3.5f);
  // Claim has already granted the 250 coins, yet the counter keeps showing 1,000 until they fly
  // in.
  EXPECT_TRUE(FindWidget("30 mins") && FindWidget("1,000"));

  Tap(game, "Claim");
  game.Wait(0.6f);
  // PLAY is blocked while the gifts are in flight.
  EXPECT_FALSE(FindWidget("PLAY")->tappable);
  game.Wait(3);
  EXPECT_TRUE(FindWidget("1,250") && FindWidget("UnlimitedLeft"));
  EXPECT_TRUE(FindWidget("PLAY")->tappable);
}

TEST_F(RewardsJourney, LivesComeBackWhileTheGameIsClosedAndCoinsBuyTheRest) {
  options.record = {"coin=1000"};
  Driver& game = Start();
  Service<IHeartSystem>::Impl().LossHeart(5);
  game.Restart(62min);
  game.Settle();
  EXPECT_EQ(FindWidget("Lives")->text, "4");

  Tap(game, "Lives");
  game.Settle();
  Tap(game, "RefillByCoins");
  game.Wait(1);
  // The refill costs 150 of the 1,000 coins.
  EXPECT_TRUE(FindWidget("FULL") && FindWidget("850"));
}

}  // namespace
}  // namespace zantrix
