/*
 * Claims gifts and spends coins against the player's database, then checks the stock, the saved
 * state, the signals, the logs and the displayed texts. Two helpers flatten gifts and waiting logs
 * into strings, so that a whole list is compared at once, order included.
 */
#include "meta/gifts/gift.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_manager.h"
#include "meta/gifts/gift_view.h"
#include "meta/gifts/reward_combiner.h"
#include "meta/lives/heart_system.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "sdk/analytics/log_send_service.h"
#include "support/first_save.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Gift = SceneTest;
using Coins = SceneTest;
using Texts = std::vector<std::string>;

// Joins icon and amount, as in "Icons/hammer 4", so that a mismatch in kind, sum or order shows in
// one comparison.
Texts Describe(const Gifts& gifts) {
  Texts texts;
  for (const auto& gift : gifts) texts.push_back(std::string(gift->Icon()) + " " + gift->ToText());
  return texts;
}

// Reads the logs still waiting to be sent and renders each resource flow as level, signed amount,
// currency and source/item. A spend of 100 coins at level 7 reads "7: -100 coin lose/lose_revive".
Texts ResourceLogs() {
  Texts logs;
  for (const auto& wrapper : varnok::LogSendService::Instance().Waiting()) {
    const Json log = Json::parse(wrapper->data);
    // Other events wait in the same queue; those without a flow type move no resource.
    if (!log.contains("flowType$")) continue;
    logs.push_back(fmt::format("{}: {}{} {} {}/{}", log.value("currentLevel", 0), log["flowType$"] == 0 ? '+' : '-',
                               log.value("amount", 0), log.value("currency$", ""), log.value("itemType$", ""),
                               log.value("itemId", "")));
  }
  return logs;
}

TEST_F(Gift, EachKindGrantsItsOwnStock) {
  const int coins = Database::Coin(), hammers = Database::HammerAmount();
  const int swaps = Database::SwapAmount(), refreshes = Database::RefreshAmount();
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  // Leaves one life of five, so the two granted below give 3 and are not swallowed by the maximum.
  hearts.LossHeart(4);

  RewardDisplayUtility::Claim(MakeGifts(CoinGift(500), HammerGift(2), SwapGift(3), RefreshGift(), AddHeartGift(2)),
                              "x");
  EXPECT_EQ(Database::Coin(), coins + 500);
  EXPECT_EQ(Database::HammerAmount(), hammers + 2);
  EXPECT_EQ(Database::SwapAmount(), swaps + 3);
  EXPECT_EQ(Database::RefreshAmount(), refreshes + 1);
  EXPECT_EQ(hearts.HeartCount(), 3);

  InfHeartGift(15).ClaimGift();
  EXPECT_EQ(hearts.EndInfHeartTime(), kTestStart + std::chrono::minutes(15));
}

// A kill at the first save of a claim finds all of the package paid: lives filled and their unlimited time, and the
// coins beside them.
TEST_F(Gift, APackageIsPaidInOneSave) {
  Service<IHeartSystem>::Impl().LossHeart(2);
  const int coins = Database::Coin();
  // Has to exist before the claim, since it is the claim's first save that it captures.
  const FirstSave kill;
  RewardDisplayUtility::Claim(MakeGifts(InfHeartGift(30), CoinGift(100)), "x");
  // The game goes on in its own folder afterwards, never in the player's.
  const std::filesystem::path own = driver.Options().application.launch.dataFolder;
  driver.Options().application.launch.dataFolder = kill.Path();
  driver.CrashAndRestart();
  const IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  // The loss left 3 lives; the unlimited gift filled them to 5 as well as starting its period.
  EXPECT_EQ(hearts.HeartCount(), 5);
  EXPECT_EQ(hearts.InfHeartTimeMinutes(), 30);
  EXPECT_EQ(Database::Coin(), coins + 100);
  driver.Options().application.launch.dataFolder = own;
  driver.CrashAndRestart();
}

TEST_F(Gift, OnlyAPowerUpWithASourceIsAnnounced) {
  int signals = 0;
  MessageBus::Subscribe<PowerUpSignal>(Owner::App(), [&](const PowerUpSignal&) { ++signals; });
  const GiftPackage package{MakeGifts(HammerGift(2), CoinGift(5))};
  package.Claim();
  EXPECT_EQ(signals, 0);
  package.Claim("wheel_reward");
  // One signal for the hammers, whatever their number, and none for the coins in the same package.
  EXPECT_EQ(signals, 1);
}

TEST_F(Gift, WhatHasASourceIsLogged) {
  Database::SetLevel(7);
  // From zero, the 500 coins below make the balance exactly 500, so the spend of 501 fails by a
  // single coin.
  Database::SetCoin(0);
  ICoinManager& coins = Service<ICoinManager>::Impl();
  CoinGift(500).ClaimGift("shop");
  SwapGift(1).ClaimGift();
  InfHeartGift(15).ClaimGift("pack", "welcome");
  coins.CheckAndSpendCoin(501, "lose");
  coins.CheckAndSpendCoin(1);
  coins.CheckAndSpendCoin(100, "lose", "lose_revive");
  // The unlimited period granted above is still running, and the loss is logged all the same.
  Service<IHeartSystem>::Impl().LossHeart("ingame", "lose_game", 1);
  // The failed spend and the two calls without a source leave no entry. Where no item is named,
  // the source stands in for it, as in shop/shop.
  EXPECT_EQ(ResourceLogs(), (Texts{"7: +500 coin shop/shop", "7: +15 inf_heart pack/welcome",
                                   "7: -100 coin lose/lose_revive", "7: -1 heart ingame/lose_game"}));
}

TEST_F(Gift, AmountsReadAsText) {
  EXPECT_EQ(CoinGift(1234567).ToText(), "1,234,567");
  EXPECT_EQ(CoinGift(-123456).ToText(), "-123,456");
  EXPECT_EQ(CoinGift(999).ToText(), "999");
  // An explicit format replaces the default grouping by thousands; D5 pads to five digits.
  EXPECT_EQ(CoinGift(42).ToText("D5"), "00042");
  // Ninety minutes are not a whole number of hours and stay in minutes, while 120 become 2h.
  EXPECT_EQ(InfHeartGift(90).Caption(), "90m");
  EXPECT_EQ(InfHeartGift(120).Caption(), "2h");
}

TEST_F(Gift, CombiningSumsEachKindInOrderOfAppearance) {
  // A subclass counts as a kind of its own even though it shares the coin icon: its single coin is
  // not added to the 1,500.
  struct LuckyCoins : CoinGift {};
  const Gifts gifts = MakeGifts(CoinGift(1000), HammerGift(1), CoinGift(500), SwapGift(2), HammerGift(3), LuckyCoins());
  const Gifts combined = RewardCombiner::Combine(gifts);
  EXPECT_EQ(Describe(combined), (Texts{"Icons/coin 1", "Icons/coin 1,500", "Icons/hammer 4", "Icons/swap 2"}));
  // A kind that occurs once is passed on as the same object, not a copy.
  EXPECT_EQ(combined.back(), gifts[3]);
  // Summing must not write into the input, whose gifts the caller still holds.
  EXPECT_EQ(gifts[0]->ToText(), "1,000");
}

TEST_F(Gift, ARowShowsExactlyItsLastList) {
  Node& row = Assets::Spawn("Rewards/GiftRow");
  row.Get<GiftRow>()->Show(MakeGifts(CoinGift(5), SwapGift(1), HammerGift(1)));
  // Shorter than the first list and in another order, so a leftover third cell or a stale icon
  // would show up below.
  row.Get<GiftRow>()->Show(MakeGifts(HammerGift(3), CoinGift(2500)));
  Texts shown;
  for (const auto& text : row.GetAllInChildren<Text>()) shown.push_back(text->GetText());
  EXPECT_EQ(shown, (Texts{"x3", "2,500"}));
  EXPECT_EQ(row.GetInChildren<Image>()->GetSprite().ToText(), "Icons/hammer");
}

TEST_F(Coins, AreSpentOnlyWhenTheySufficeAndNeverOverflow) {
  ICoinManager& coins = Service<ICoinManager>::Impl();
  Database::SetCoin(100);
  EXPECT_FALSE(coins.CheckAndSpendCoin(101, "refill_heart"));
  EXPECT_EQ(coins.CurrentCoin(), 100);
  EXPECT_TRUE(coins.CheckAndSpendCoin(100, "refill_heart"));
  EXPECT_EQ(coins.CurrentCoin(), 0);

  // One below the limit, so adding 500 must stop at the maximum; plain int addition would
  // overflow.
  Database::SetCoin(std::numeric_limits<int>::max() - 1);
  coins.AddCoin(500);
  EXPECT_EQ(coins.CurrentCoin(), std::numeric_limits<int>::max());
}

TEST_F(Coins, TheCounterMovesOnlyWhenToldOrShownAgain) {
  ICoinManager& coins = Service<ICoinManager>::Impl();
  Database::SetCoin(12345);
  Node& pill = Assets::Spawn("Coins/CoinPill");
  const Ref<Text> value = pill.Find("Value")->Get<Text>();
  // Changes the stored balance to 12,845 without telling the counter, which lets a display lag
  // behind the payment until the coins arrive.
  coins.AddCoin(500);
  EXPECT_EQ(value->GetText(), "12,345");
  // The counter shows the number it is told, not the stored balance.
  coins.OnCoinChange(250);
  EXPECT_EQ(value->GetText(), "250");

  pill.SetActive(false);
  coins.OnCoinChange(7);
  EXPECT_EQ(value->GetText(), "250");
  // An inactive pill missed the 7 above; on being shown again it reads the stored balance, 12,345
  // + 500.
  pill.SetActive(true);
  EXPECT_EQ(value->GetText(), "12,845");
}

}  // namespace
}  // namespace zantrix
