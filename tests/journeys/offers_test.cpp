/*
 * Buys the game's offers on the home page, in the shop and inside a level, and checks their goods,
 * prices and the times at which they appear. A test sets the record, opens a page or ends a level,
 * pays, and then reads `Gained`, which gives what came in since its last call. Time moves by
 * restarting at a moment counted from `kTestStart`, or by skipping the calendar. Some purchases
 * are cut off between payment and grant, to see that the goods still come, and come once. The
 * aliases of `OffersTest` give the groups of tests their own suite names over one fixture.
 */
#include "drive/purchases.h"
#include "drive/widgets.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_effect.h"
#include "level/loading/loading.h"
#include "shop/bundle/bundle_views.h"
#include "shop/rescue/rescue_pack.h"
#include "support/level_fixture.h"
#include "support/levels.h"
#include "support/shopper.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

/// Six stacks around a free middle: ten cyan pieces there win, and two lose.
const std::string kLastMove = Flower(
    "0: {stack: R2}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}, 6: {stack: G2}", "target: 10");

// Adds to the shopping helpers the ways to end a level, return at a given time and leave out the
// home page's own popups.
class OffersTest : public Shopper<LevelTest> {
 protected:
  static bool Visible(std::string_view widget) { return FindWidget(widget).has_value(); }

  /// The popups in front of the home page.
  static Names PopUps() {
    Names names = PopUp::ShownNames();
    // These two names belong to the home page itself, so an empty result means that nothing lies
    // in front of it. `UIShop` is not removed and does show up.
    std::erase_if(names, [](const std::string& name) { return name == "UIHome" || name == "UIPack"; });
    return names;
  }

  void Buy(std::string_view button) {
    TapAndWait(button, 1);
    Pay(*driver);
    TakeReward();
  }

  /// Buys, and kills the game between the payment and the grant.
  void BuyAndCrash(std::string_view button) {
    // The tap opens the payment and the crash follows it. After the restart the reward has to turn
    // up without another tap on the offer.
    TapAndWait(button, 1);
    PayAndCrash(*driver);
    driver->Settle();
    TakeReward();
  }

  /// Quits, and comes back at `when`.
  void ReturnAt(DateTime when) {
    // Restart takes a distance from the current time. Working it out from `Calendar::Now()` here
    // lets tests name fixed moments, whatever time their earlier steps took.
    driver->Restart(when - Calendar::Now());
    driver->Settle();
    driver->Wait(1);
  }

  void EndLevel(std::string_view stack) {
    Play(kLastMove);
    // Taken after the level has loaded and before the last move, so a win's own coins count as
    // gained. A test that wins and then buys calls `Gained` once in between to leave them out.
    before = Owned();
    Place(stack, 3);
  }
  void Win() { EndLevel("C10"); }
  void Lose() { EndLevel("C2"); }

  void GoHome() {
    // Loads the scene directly, whatever popup is open, and builds the home page anew after a test
    // has changed the record.
    Loading::Instance()->LoadScene("Home");
    driver->Settle();
  }
};

using PiggyBankJourney = OffersTest;

TEST_F(PiggyBankJourney, FillsWithWinsAndIsOnlySoldWhenFull) {
  options.record = {R"(playerPiggyBankData={"storedCoin":5750})"};
  // A win saves 150 coins: 5750 + 150 = 5900, still short of the 6000 at which the price can be
  // tapped.
  Win();
  EXPECT_TRUE(Visible("5900/6000"));
  GoHome();
  TapAndWait("PiggyBankButton");
  EXPECT_TRUE(Visible("5900/6000"));
  EXPECT_FALSE(FindWidget("$4.99").value().tappable);

  Win();
  EXPECT_TRUE(Visible("6000/6000"));
  // 5900 + 150 = 6050 is what the record holds, while the label stops at 6000.
  EXPECT_EQ(Database::PlayerPiggyBankData().storedCoin, 6050);
  GoHome();
  EXPECT_TRUE(FindWidget("PiggyBankButton").value().node->Find("Badge")->ActiveSelf());
  // Called for its effect: the coins of the two wins are taken out of the count before the
  // purchase.
  Gained();
  TapAndWait("PiggyBankButton");
  Buy("$4.99");
  // The sale pays the advertised 6000, not the 6050 stored.
  EXPECT_EQ(Gained(), (Goods{6000}));
  EXPECT_EQ(PopUps(), Names{});
  EXPECT_FALSE(Visible("PiggyBankButton"));

  Win();
  // While the bank is closed after its sale, a win adds nothing to it and its popup shows no bank.
  EXPECT_EQ(Database::PlayerPiggyBankData().storedCoin, 0);
  EXPECT_FALSE(Visible("0/6000"));
}

TEST_F(PiggyBankJourney, ReopensOnTheFifteenthUtcDayAndSaysSoOnceAfterTheOtherOffers) {
  // The tests start 15 hours before a UTC midnight, that is at 09:00.
  const DateTime midnight = kTestStart + 15h;
  // Two minutes before midnight, so the day of the purchase is nearly over. The bank is back after
  // little more than 14 times 24 hours, which shows that UTC dates are counted and not hours since
  // the sale.
  options.application.now = midnight - 2min;
  options.record = {"level=8", R"(playerPiggyBankData={"storedCoin":6000})"};
  OpenHome();
  TapAndWait("PiggyBankButton");
  BuyAndCrash("$4.99");
  EXPECT_EQ(Gained(), (Goods{6000}));

  ReturnAt(midnight + std::chrono::days(14) - 1min);
  EXPECT_FALSE(Visible("PiggyBankButton"));

  // Switches the announcements on for the next start, so it has to be set before that restart.
  driver->Options().config = {"enableUIPack=true"};
  ReturnAt(midnight + std::chrono::days(14));
  EXPECT_EQ(PopUps(), Names{"WelcomePackPopup"});
  TapAndWait("Close");
  EXPECT_EQ(PopUps(), Names{"UIPiggyBank"});
  TapAndWait("Close");
  EXPECT_TRUE(Visible("0/6000"));

  // A second visit to the home page on the same day announces neither offer again.
  GoHome();
  EXPECT_EQ(PopUps(), Names{});
  // The grant made after the crash is not repeated by the later restarts.
  EXPECT_EQ(Gained(), Goods{});
}

using LimitedOffers = OffersTest;

TEST_F(LimitedOffers, TheWelcomePackMakesWayForTheGreetingPackAndEachIsSoldOnce) {
  options.record = {"level=11"};
  OpenHome();
  EXPECT_FALSE(Visible("GreetingPackButton"));
  TapAndWait("WelcomePackButton");
  // The label matches the first two numbers expected below: 3500 coins and 15 minutes.
  EXPECT_TRUE(Visible("3,500") && Visible("15 m"));
  Buy("$1.99");
  EXPECT_EQ(Gained(), (Goods{3500, 15, 2, 1, 3}));
  EXPECT_EQ(PopUps(), Names{});
  EXPECT_FALSE(Visible("WelcomePackButton"));

  TapAndWait("ShopTab");
  EXPECT_FALSE(Visible("Welcome Pack"));
  // The greeting pack takes the place of the one just sold. It is bought by its price in the shop,
  // so the steps of BuyAndCrash are written out here.
  TapInShop(*driver, "UIGreetingPack/Price");
  driver->Wait(1);
  PayAndCrash(*driver);
  driver->Settle();
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{5000, 25, 4, 4, 5}));

  // An unsold pack would be back on the next UTC day, so both buttons missing then shows that the
  // sales last.
  ReturnAt(kTestStart + 24h);
  EXPECT_FALSE(Visible("WelcomePackButton") || Visible("GreetingPackButton"));
}

TEST_F(LimitedOffers, APackRunsOutOnEverySurfaceAndComesBackOnTheNextUtcDay) {
  options.record = {"level=8"};
  OpenHome();
  // The pack runs for 2 hours from the first visit, which leaves 30 seconds on the clock.
  ReturnAt(kTestStart + 2h - 30s);
  // About 21 seconds pass up to the check below and the popup is still open. The 12 after it cross
  // the end, and the popup has to close by itself.
  TapAndWait("WelcomePackButton", 20);
  EXPECT_EQ(PopUps(), Names{"WelcomePackPopup"});
  driver->Wait(12);
  EXPECT_EQ(PopUps(), Names{});
  EXPECT_FALSE(Visible("WelcomePackButton"));

  // 14 hours after the start is 23:00 on the same UTC day, and one hour later the next day begins.
  ReturnAt(kTestStart + 14h);
  EXPECT_FALSE(Visible("WelcomePackButton"));
  ReturnAt(kTestStart + 15h);
  TapAndWait("ShopTab");
  const Ref<UIEffect> grey = Scenes::Find<UIWelcomePack>()->Get<UIEffect>();
  EXPECT_FALSE(grey->Enabled());
  // Runs the pack out while the shop stays open. Its card there turns grey and stays in place, and
  // its price no longer opens a payment.
  Calendar::Skip(2h + 10s);
  driver->Wait(12);
  EXPECT_TRUE(grey->Enabled());
  TapInShop(*driver, "UIWelcomePack/Price");
  driver->Wait(1);
  EXPECT_FALSE(Visible("Pay"));
}

TEST_F(LimitedOffers, AreAnnouncedOnlyWhenSwitchedOnAndUnlockedAndThenOnceADay) {
  options.record = {"level=8"};
  OpenHome();
  driver->Wait(1);
  EXPECT_EQ(PopUps(), Names{});

  Database::SetLevel(7);
  // Level 8 must not be put back from the options when the game restarts, as the level is now set
  // in the record directly.
  driver->Options().record.clear();
  driver->Options().config = {"enableUIPack=true"};
  // With the switch on, level 7 is still too low: no popup, and no button for either pack.
  ReturnAt(kTestStart + 10min);
  EXPECT_EQ(PopUps(), Names{});
  EXPECT_FALSE(Visible("WelcomePackButton") || Visible("SuperHexBundleButton"));

  Database::SetLevel(8);
  ReturnAt(kTestStart + 20min);
  EXPECT_EQ(PopUps(), Names{"WelcomePackPopup"});
  TapAndWait("Close");
  // The two offers come one after the other, the second when the first is closed.
  EXPECT_EQ(PopUps(), Names{"SuperHexBundlePopup"});
  ReturnAt(kTestStart + 30min);
  EXPECT_EQ(PopUps(), Names{});

  // The next UTC day begins the welcome pack's turn again, while the bundle is not announced a
  // second time.
  ReturnAt(kTestStart + 24h);
  EXPECT_EQ(PopUps(), Names{"WelcomePackPopup"});
  TapAndWait("Close");
  EXPECT_EQ(PopUp::ShownNames(), Names{"UIHome"});
}

TEST_F(LimitedOffers, TheHomeColumnShowsTheFirstFourOffersOnSale) {
  // Names come out in the order of this list and not by their place on screen. What is tested is
  // which offers are shown and that there are four.
  const auto column = [] {
    Names shown;
    for (const auto name : {"PiggyBankButton", "WelcomePackButton", "GreetingPackButton", "SuperHexBundleButton",
                            "NoAds", "HexaPackButton", "DailyPackButton", "SuperDailyPackButton", "CommonPackButton"}) {
      if (Visible(name)) shown.emplace_back(name);
    }
    return shown;
  };
  options.record = {"level=12"};
  OpenHome();
  EXPECT_EQ(column(), (Names{"PiggyBankButton", "WelcomePackButton", "SuperHexBundleButton", "NoAds"}));

  // Two of the four are taken away. The greeting pack follows the welcome pack, and the Hexa pack
  // moves up into the free place.
  Database::SetWelcomePack(true);
  Database::SetNoAds(true);
  GoHome();
  EXPECT_EQ(column(), (Names{"PiggyBankButton", "GreetingPackButton", "SuperHexBundleButton", "HexaPackButton"}));

  // With the bank and the Hexa pack gone as well, the two daily packs move up. The common pack
  // still finds no room.
  Database::SetPlayerPiggyBankData({.isBuy = true});
  Database::SetHexaPack(true);
  GoHome();
  EXPECT_EQ(column(), (Names{"GreetingPackButton", "SuperHexBundleButton", "DailyPackButton", "SuperDailyPackButton"}));
}

using BundleJourney = OffersTest;

TEST_F(BundleJourney, SellsWhateverIsLeftAsOneProduct) {
  struct Case {
    SuperHexBundleData bought;
    std::string_view price;
    Goods goods;
    bool sale;
  };
  // The flags mark the parts already owned, and the goods are the sum of the rest: without part
  // three, 1500 + 3000 = 4500 coins. Two or more parts together cost about half their single
  // prices, as $1.99 and $3.99 become $2.99, and carry the sale mark. A single part costs its full
  // price.
  const Case cases[] = {
      {{false, false, false}, "$5.99", {8000, 20, 9, 2}, true}, {{false, false, true}, "$2.99", {4500, 0, 7, 1}, true},
      {{true, false, false}, "$4.99", {6500, 20, 4, 2}, true},  {{false, true, false}, "$3.99", {5000, 20, 7, 1}, true},
      {{false, true, true}, "$1.99", {1500, 0, 5}, false},      {{true, false, true}, "$3.99", {3000, 0, 2, 1}, false},
      {{true, true, false}, "$5.99", {3500, 20, 2, 1}, false}};
  options.record = {"level=8"};
  OpenHome();
  for (const Case& test : cases) {
    // The coin amounts differ from case to case, so they are enough to name the one that failed.
    SCOPED_TRACE(test.goods[0]);
    // Sets the owned parts back for this case, since the purchase in the round before left none to
    // sell.
    Database::SetSuperHexBundle(test.bought);
    GoHome();
    TapAndWait("SuperHexBundleButton");
    EXPECT_EQ(FindWidget("BuyAll").value().text, test.price);
    EXPECT_EQ(Visible("SALE"), test.sale);
    Buy("BuyAll");
    EXPECT_EQ(Gained(), test.goods);
    EXPECT_EQ(PopUps(), Names{});
    EXPECT_FALSE(Visible("SuperHexBundleButton"));
  }
}

TEST_F(BundleJourney, PartsAreBoughtOneByOneFromTheShopsCard) {
  const std::pair<std::string_view, Goods> parts[] = {
      {"PartTwo", {3000, 0, 2, 1}}, {"PartOne", {1500, 0, 5}}, {"PartThree", {3500, 20, 2, 1}}};
  options.record = {"level=8"};
  OpenShop();
  TapInShop(*driver, "SuperHexBundleElement/Price");
  driver->Wait(1);
  for (const auto& [name, goods] : parts) {
    // The node is looked up before the payment and kept, because the sale of the last part closes
    // the popup and its name can no longer be found.
    const Ref<Node> part = FindWidget(name).value().node;
    TapAt(*driver, part->Find("Price")->WorldRect().Center());
    driver->Wait(1);
    Pay(*driver);
    TakeReward();
    EXPECT_EQ(Gained(), goods);
    // The first two parts stay in view with their sold mark. After the third the popup is gone, so
    // its mark is not active in the tree.
    EXPECT_EQ(part->Find("Sold")->ActiveInTree(), name != "PartThree");
  }
  EXPECT_EQ(PopUps(), Names{"UIShop"});
  EXPECT_FALSE(Visible("Super Hex Bundle"));
}

TEST_F(BundleJourney, APaymentThatOutlivesTheGameBringsTheCombinationThatWasPaidFor) {
  options.record = {"level=8", R"(superHexBundle={"superHexPartTwo":true})"};
  OpenHome();
  TapAndWait("SuperHexBundleButton");
  BuyAndCrash("BuyAll");
  // Part two is owned already, so the payment was for parts one and three: 1500 + 3500 = 5000
  // coins. The restart has to grant that pair and not the full bundle.
  EXPECT_EQ(Gained(), (Goods{5000, 20, 7, 1}));
  EXPECT_FALSE(Visible("SuperHexBundleButton"));
  ReturnAt(kTestStart + 5min);
  EXPECT_EQ(Gained(), Goods{});
}

TEST_F(BundleJourney, IsOfferedForThreeDaysAndThenRestsForTwentyFiveLevels) {
  struct Visit {
    std::chrono::minutes when;
    int level;
    bool offered;
  };
  // The first window opens unseen at level 7, and the second at level 37.
  const Visit visits[] = {{1h, 6, false},         {10h, 7, false},         {11h, 8, true},
                          {82h - 1min, 12, true}, {82h + 1min, 12, false}, {90h, 36, false},
                          {200h, 37, false},      {271h, 38, true},        {273h, 38, false}};
  OpenHome();
  for (const Visit& visit : visits) {
    Database::SetLevel(visit.level);
    ReturnAt(kTestStart + visit.when);
    // The message gives the visit's time in minutes.
    EXPECT_EQ(Visible("SuperHexBundleButton"), visit.offered) << visit.when.count();
  }
}

using InLevelOffers = OffersTest;

TEST_F(InLevelOffers, TheRescuePackIsSoldForAMinuteAfterEachLoss) {
  // Waits for the card to face the player, then taps its price. Either the payment opens or the
  // card is grey, and not both. On true the payment is left open, so the caller has to pay or
  // cancel.
  const auto canBuy = [this] {
    // The carousel turns by itself.
    EXPECT_TRUE(driver->WaitUntil([] { return Visible("Rescue Pack") && !Visible("Hexa Pack"); }, 10));
    const Ref<Node> card = Scenes::Find<UIRescuePack>()->GetNode();
    TapAt(*driver, FindWidget("$0.99").value().rect.Center());
    driver->Wait(1);
    EXPECT_NE(Visible("Pay"), card->Get<UIEffect>()->Enabled());
    return Visible("Pay");
  };
  options.record = {R"(heartData={"heartCount":2})"};
  Lose();
  ASSERT_TRUE(canBuy());
  Pay(*driver);
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{1500, 0, 1, 1}));
  // The pack also fills the lives, from 2 up to 5.
  EXPECT_EQ(Database::HeartData().heartCount, 5);

  // The purchase rebuilt the carousel, which must neither end the minute nor start it again.
  ASSERT_TRUE(canBuy());
  TapAndWait("CANCEL");
  // 50 seconds are less than the minute on sale, so the card turns grey only if the time before
  // the purchase still counts.
  Calendar::Skip(50s);
  driver->Wait(3);
  EXPECT_FALSE(canBuy());

  TapAndSettle("Retry");
  // A new loss starts a new minute, even after the pack was bought and ran out.
  Place("C2", 3);
  EXPECT_TRUE(canBuy());
}

TEST_F(InLevelOffers, ASlotIsRefilledWhenItsOfferIsBoughtUntilNoneIsLeft) {
  const auto tiles = [] {
    Names names;
    for (const Node* slot : FindWidget("PackSlots").value().node->Children()) {
      // An empty slot gives an empty name, which keeps the positions in the list, and `front()` is
      // not called on a slot without children.
      names.push_back(slot->Children().empty() ? "" : slot->Children().front()->Name());
    }
    return names;
  };
  Play(kLastMove);
  Gained();
  TapAndWait("Pause");
  EXPECT_EQ(tiles(), (Names{"ShopTile", "NoAdsTile", "HexaTile"}));

  TapAndWait("NoAdsTile");
  // Paid straight from the tile, and there is no reward to collect, so Buy is not used here.
  Pay(*driver);
  driver->Wait(1);
  EXPECT_TRUE(Database::NoAds());
  // The daily offer takes the slot that became free, and the other tiles keep their places.
  EXPECT_EQ(tiles(), (Names{"ShopTile", "DailyTile", "HexaTile"}));

  TapAndWait("HexaTile");
  Buy("$3.99");
  EXPECT_EQ(Gained(), (Goods{2500, 0, 4, 2, 5}));
  // No further offer is left to move up, so the last slot stays empty.
  EXPECT_EQ(tiles(), (Names{"ShopTile", "DailyTile", ""}));

  TapAndWait("ShopTile");
  EXPECT_TRUE(Shown("UIShop"));
}

}  // namespace
}  // namespace zantrix
