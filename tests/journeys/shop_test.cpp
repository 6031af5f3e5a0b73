/*
 * Buys in the shop through a sandbox store and checks that goods, offers on show and server
 * reports agree. A purchase goes from the tapped price to the payment, the grant, the store's
 * finishing of the order and a report to the server. Many cases stop the game between two of these
 * steps, by a crash or by starting it on a copied data folder, and expect one grant and at most
 * one report. Gained() counts from the baseline `before` and moves it on, so successive checks see
 * only what is new.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "drive/gestures.h"
#include "drive/purchases.h"
#include "drive/temporary_folder.h"
#include "drive/videos.h"
#include "drive/widgets.h"
#include "engine/core/scenes.h"
#include "engine/device/data_folder.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "engine/device/vendor.h"
#include "engine/reflect/types.h"
#include "engine/ui/recycling_list.h"
#include "meta/time/countdown.h"
#include "net/net_link.h"
#include "platform/disk_faults.h"
#include "player/database.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_store.h"
#include "shop/boosters/booster_offers.h"
#include "shop/boosters/ui_buy_booster.h"
#include "shop/buy_pack_signal.h"
#include "shop/carousel/chapter_pack_scroller.h"
#include "shop/packs/packs.h"
#include "shop/screen/ui_pack.h"
#include "shop/screen/ui_shop.h"
#include "shop/store/iap_manager.h"
#include "shop/store/order.h"
#include "support/first_save.h"
#include "support/link_fixture.h"
#include "support/shopper.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

/// Coins whose grant fails, after it has given them, while `failing` holds.
class FailingPack : public IPurchasable {
 public:
  // Static, so that a test can switch it for an instance it does not hold, such as the one the
  // restarted game delivers to.
  static inline bool failing = true;

  void OnPurchase() override { IAPManager::BuyProductID(VProductsKeys::C_COIN_PACK_2, *this, "test"); }
  void OnReceived(std::string_view) override {
    // Coins and counter are both written before the throw, so a failed grant has something to undo
    // in the database as well as in the preferences.
    Database::SetCoin(Database::Coin() + 100);
    engine::Preferences::SetInt("failing_pack_grants", engine::Preferences::GetInt("failing_pack_grants") + 1);
    if (failing) throw std::runtime_error("the grant fails");
  }

  FIELDS(FailingPack, (IPurchasable))
};

class Shop : public Shopper<LinkTest> {
 protected:
  /// Room again however a test that fills the disk ends.
  ~Shop() override { platform::DiskFaults::SetFull(false); }

  /// Keeps the data folder as a kill at this moment leaves it; only the first time.
  static void Kill(const TemporaryFolder& remains) {
    // The handlers that call this can run again later; an emptiness check keeps the first moment
    // from being overwritten.
    if (std::filesystem::is_empty(remains.Path())) {
      std::filesystem::copy(DataFolder::Path(), remains.Path(), std::filesystem::copy_options::recursive);
    }
  }

  // Offers one kind of booster four ways: one for a video, one for 250 coins, and packs of four
  // and ten for money. The header names the member of the popup that belongs to that kind. The
  // packs use the same two products whatever the kind, so the product alone does not tell what was
  // bought.
  template <class Kind>
  void OfferBoosters(Ref<Node> UIBuyBooster::*header) {
    const auto gift = [](int amount) { return std::make_shared<Kind>(amount); };
    UIBuyBooster& popUp = *PopUp::Get<UIBuyBooster>();
    popUp.Set(popUp.*header,
              {std::make_shared<BoosterAds>(gift(1), "test"), std::make_shared<BoosterCoin>(gift(1), 250, "test"),
               std::make_shared<BoosterIap>(gift(4), VProductsKeys::C_BOOSTER_PACK_1, "test"),
               std::make_shared<BoosterIap>(gift(10), VProductsKeys::C_BOOSTER_PACK_3, "test")});
    PopUp::Show(popUp);
    driver->Wait(1);
  }
};

TEST_F(Shop, EveryCoinPackGrantsWhatItShows) {
  const std::pair<std::string_view, int> packs[] = {{"$1.99", 1000},   {"$7.99", 5000},   {"$14.99", 10000},
                                                    {"$29.99", 25000}, {"$54.99", 50000}, {"$99.99", 100000}};
  OpenHome();
  TapAndWait("Coins");
  for (const auto& [price, coins] : packs) {
    Tap(*driver, price);
    Pay(*driver);
    TakeReward();
    EXPECT_EQ(Gained(), Goods{coins}) << price;
  }
  // The six packs add up: 1,000 + 5,000 + 10,000 + 25,000 + 50,000 + 100,000.
  EXPECT_TRUE(FindWidget("191,000"));
  EXPECT_TRUE(SandboxStore::Unfinished().empty());
  TapAndWait("Close");
  EXPECT_FALSE(Shown("UIShop"));
}

TEST_F(Shop, DailyPacksLeaveTheCarouselUntilLocalMidnight) {
  // The first number in Goods is coins, and the last three are hammers, swaps and refreshes.
  const std::pair<std::string_view, Goods> packs[] = {
      {"$4.99", {1500, 15, 5, 2, 5}}, {"$9.99", {3000, 30, 10, 5, 10}}, {"$1.99", {1000, 10, 2, 0, 2}}};
  // Which dots are shown, and which of them is lit.
  const auto dots = [] {
    // One mark for each dot: a dash for hidden, O for lit, o for unlit. Three pages read "Ooo";
    // after one purchase two are left, "Oo-"; a single page reads "---".
    std::string marks;
    for (const Node* dot : Scenes::Find<ChapterScrollBar>()->GetNode().Children()) {
      marks += !dot->ActiveSelf() ? '-' : dot->Get<Image>()->GetSprite().ToText() == "Shop/dot_on" ? 'O' : 'o';
    }
    return marks;
  };
  // In this notation the sign is reversed: the zone is seven hours ahead of UTC. It is set before
  // the shop opens, so that the dates of the purchases are already reckoned in it.
  setenv("TZ", "ICT-7", 1);
  tzset();
  OpenShop();
  EXPECT_EQ(dots(), "Ooo");
  for (const auto& [price, goods] : packs) {
    Tap(*driver, price);
    Pay(*driver);
    EXPECT_EQ(Gained(), goods) << price;
    TakeReward();
    // Shown afresh, the carousel rests on its first page.
    TapAndWait("HomeTab");
    TapAndWait("ShopTab", 1);
    // A last page alone needs no dot.
    if (price != packs[2].first) EXPECT_EQ(dots(), price == packs[0].first ? "Oo-" : "---");
  }
  EXPECT_FALSE(FindWidget("Once a day"));

  // Local midnight falls between 470 and 480 minutes on. Midnight in UTC comes seven hours after
  // the local one, so packs that went by UTC would still be missing at the second look.
  for (const auto& [wait, back] : {std::pair(470min, false), {10min, true}}) {
    TapAndWait("HomeTab");
    Calendar::Skip(wait);
    TapAndWait("ShopTab");
    EXPECT_EQ(FindWidget("Daily Pack").has_value(), back);
  }
}

TEST_F(Shop, ItIsWholeFromItsFirstFrameWhatIsInViewPoppingInTogether) {
  struct Item {
    float scale;
    bool inView;
  };
  const auto items = [] {
    const Node& shop = PopUp::Get<UIShop>()->GetNode();
    const Rect view = shop.Find("Panel/Scroll")->WorldRect();
    std::vector<Item> found;
    const auto add = [&](const Node& item) {
      if (!item.ActiveSelf()) return;
      const bool inView = !item.WorldRect().Intersection(view).Empty();
      // The scale is read from the item's first child, which is what pops; the item's own
      // rectangle decides whether it is in view.
      found.push_back({item.Children().at(0)->LocalScale().x, inView});
    };
    for (const auto holder : {"PacksTitle", "Packs", "CoinsTitle", "CoinPacks"}) {
      const Node& node = *shop.Find(holder);
      // A title is itself one item, while the other two holders have their items as children.
      if (std::string_view(holder).ends_with("Title")) {
        add(node);
      } else {
        for (const Node* item : node.Children()) add(*item);
      }
    }
    return found;
  };
  options.record = {"level=8"};
  OpenHome();
  // As a page it opens at the top, and as a popup for coins at the bottom, where the last items lie.
  for (const bool page : {true, false}) {
    SCOPED_TRACE(page);
    if (page) {
      Tap(*driver, "ShopTab");
    } else {
      PopUp::Show<UIShop>();
    }
    driver->Step();
    const std::vector<Item> first = items();
    ASSERT_EQ(first.size(), 12u);
    // Both kinds have to be present, or the check of each item below could pass without having
    // tried one of them.
    EXPECT_TRUE(std::ranges::any_of(first, &Item::inView));
    EXPECT_TRUE(std::ranges::any_of(first, [](const Item& item) { return !item.inView; }));
    // In the first frame items in view are already between 0.6 and full size, and those out of
    // view stand at exactly 1. By 0.2 s the visible ones are above 1, and by 0.4 s they have come
    // to rest at 1.
    for (const Item& item : first) EXPECT_TRUE(item.inView ? item.scale >= 0.6f && item.scale < 1 : item.scale == 1);
    driver->Wait(0.2f);
    EXPECT_TRUE(std::ranges::all_of(items(), [](const Item& item) { return !item.inView || item.scale > 1; }))
        << "overshooting together";
    driver->Wait(0.2f);
    EXPECT_TRUE(std::ranges::all_of(items(), [](const Item& item) { return item.scale == 1; }));
    TapAndWait(page ? "HomeTab" : "Close");
  }
}

TEST_F(Shop, PacksThatAreSoldOnceLeaveEverySurface) {
  OpenShop();
  TapInShop(*driver, "UIHexaPack/Price");
  Pay(*driver);
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{2500, 0, 4, 2, 5}));
  EXPECT_FALSE(FindWidget("Hexa Pack"));

  TapAndWait("HomeTab");
  EXPECT_FALSE(FindWidget("HexaPackButton"));
  Tap(*driver, "NoAds");
  Pay(*driver);
  driver->Wait(1);
  EXPECT_TRUE(Database::NoAds());
  // No Ads brings no goods to claim, so no reward display may open.
  EXPECT_FALSE(Shown("GiftPackageDisplay"));
  EXPECT_FALSE(FindWidget("NoAds"));
  TapAndWait("ShopTab");
  EXPECT_FALSE(FindWidget("No Ads"));
  EXPECT_FALSE(FindWidget("Packs"));
}

TEST_F(Shop, CancellingADeclinedPaymentAndAStoreThatNeverStartsChangeNothing) {
  for (const auto& [store, answer] : {std::pair("ready", "CANCEL"), {"declines", "BUY"}, {"unavailable", ""}}) {
    SCOPED_TRACE(store);
    // Set before the game starts. The settings of earlier rounds stay in the list, so the rounds
    // rely on the latest entry counting.
    options.application.settings.push_back(fmt::format("sandbox.store={}", store));
    OpenHome();
    int failures = 0;
    IAPManager::onBuyFailedEvent.Subscribe(Owner::App(), [&](std::string_view) { ++failures; });
    TapAndWait("HexaPackButton");
    const bool starts = *answer != '\0';
    EXPECT_EQ(FindWidget("$3.99").has_value(), starts);
    TapAndWait("Price");
    if (starts) TapAndWait(answer);

    // A cancelled and a declined payment are reported as one failure each. A store that never
    // starts shows no price and begins no purchase, so nothing can fail.
    EXPECT_EQ(failures, starts ? 1 : 0);
    EXPECT_TRUE(FindWidget("Price")->tappable);
    EXPECT_TRUE(Shown("HexaPackPopup"));
    EXPECT_EQ(Gained(), Goods{});
    EXPECT_FALSE(Database::HexaPack());
  }
}

TEST_F(Shop, APaymentThatOutlivesTheGameIsGrantedOnceForItsOwnOffer) {
  OpenHome();
  // The same product is started for hammers and never paid.
  OfferBoosters<HammerGift>(&UIBuyBooster::Hammer);
  TapAndWait("$0.99");
  driver->CrashAndRestart();
  driver->Settle();

  OfferBoosters<SwapGift>(&UIBuyBooster::Swap);
  Tap(*driver, "$0.99");
  // Applies to the store of the run that follows the crash: it grants the swaps but keeps the
  // order as unfinished, which sets up the second delivery below.
  driver->Options().beforeStart = [] { Vendor<platform::IPurchasing>::Get<SandboxStore>().forgetsFinishing = true; };
  PayAndCrash(*driver);
  // The restarted game has not settled yet, so the order is still to be delivered.
  EXPECT_EQ(Gained(), Goods{});
  driver->Settle();
  TakeReward();
  // Four swaps and no hammers: the grant follows the offer that was paid, although the unpaid one
  // was for the same product.
  EXPECT_EQ(Gained(), (Goods{0, 0, 0, 4, 0}));

  ASSERT_EQ(SandboxStore::Unfinished().size(), 1u);
  // With the hook gone, the next start can finish the order. It must do so without granting the
  // swaps again.
  driver->Options().beforeStart = {};
  driver->Restart();
  driver->Settle();
  driver->Wait(1);
  EXPECT_EQ(Gained(), Goods{});
  EXPECT_TRUE(SandboxStore::Unfinished().empty());
}

TEST_F(Shop, AGameKilledAroundAGrantHasItOnceAtItsNextStart) {
  // A copy of the data folder is what a kill at that moment leaves.
  const TemporaryFolder midGrant;
  const TemporaryFolder atFirstPush;
  OpenShop();
  TapInShop(*driver, "UIHexaPack/Price");
  const Goods start = Owned();
  // The signal comes during the grant, before it is saved, so a game started from this copy still
  // has to grant the pack.
  MessageBus::Subscribe<IBuyPackSignal>(Owner::App(), [&](const IBuyPackSignal&) { Kill(midGrant); });
  // By the first push to the server the grant must be on disk. A game started from this copy
  // already owns the goods and shows no reward display.
  UserDataManager::OnUpdateDataToServer.Subscribe(Owner::App(), [&](const ClientData&) { Kill(atFirstPush); });
  Pay(*driver);

  // What the server may have heard of must not be granted again.
  for (const auto& [remains, grantsAtStart] : {std::pair(&midGrant, true), {&atFirstPush, false}}) {
    driver->Options().application.launch.dataFolder = remains->Path();
    driver->CrashAndRestart();
    driver->Settle();
    driver->Wait(1);
    // Both copies stem from the same purchase, so each is measured from what was owned before it.
    before = start;
    EXPECT_EQ(Gained(), (Goods{2500, 0, 4, 2, 5}));
    EXPECT_EQ(Shown("GiftPackageDisplay"), grantsAtStart);
    EXPECT_TRUE(SandboxStore::Unfinished().empty());
  }
  // The game still runs in one of the local folders and has to end before they do.
  driver.reset();
}

// A payment that a kill keeps from its grant is the same grant at a later start: its unlimited lives run from the
// payment, as a closed game's ran, and not from the start that delivers them.
TEST_F(Shop, UnlimitedLivesGrantedAfterAKillRunFromThePayment) {
  OpenShop();
  TapAndWait("$4.99", 1);
  const std::int64_t paid = std::chrono::floor<std::chrono::seconds>(Calendar::Now()).time_since_epoch().count();
  Tap(*driver, "Pay");
  // The payment is taken but not yet delivered when the game is killed.
  ASSERT_EQ(SandboxStore::Unfinished().size(), 1u);
  // Puts 300 seconds between payment and delivery, so that a start time taken at the delivery
  // would not match `paid`.
  Calendar::Skip(5min);
  driver->CrashAndRestart();
  driver->Settle();
  driver->Wait(1);
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{1500, 15, 5, 2, 5}));
  const DateTime start = Database::HeartData().startInfHeartTime.ToDateTime();
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(start).time_since_epoch().count(), paid);
  EXPECT_TRUE(SandboxStore::Unfinished().empty());
}

// A game killed before the store has taken in that the purchase is finished is handed it again at its next start, and
// neither grants it nor reports it again.
TEST_F(Shop, AGameKilledBeforeTheStoreHasFinishedTellsTheServerOnce) {
  StartAndLogIn();
  TapAndWait("ShopTab");
  Tap(*driver, "$4.99");
  auto& store = Vendor<platform::IPurchasing>::Get<SandboxStore>();
  store.forgetsFinishing = true;
  Pay(*driver);
  AwaitHeard("cs_buy_inapp");
  driver->Settle();
  ASSERT_EQ(SandboxStore::Unfinished().size(), 1u);
  const Goods granted = Owned();
  // Switched back before the restart, so that finishing the order can succeed there.
  store.forgetsFinishing = false;

  driver->CrashAndRestart();
  AwaitLogin();
  driver->Settle();
  driver->Wait(1);
  // Gives a second report time to reach the server before the reports are counted.
  RoundTrip();
  EXPECT_FALSE(Shown("GiftPackageDisplay"));
  EXPECT_EQ(Owned(), granted);
  EXPECT_EQ(Heard("cs_buy_inapp").size(), 1u);
  EXPECT_TRUE(SandboxStore::Unfinished().empty());
}

TEST_F(Shop, AReportThatWaitedForTheLoginIsMadeAgainAfterAKill) {
  StartAndLogIn();
  // The login with this token does not go through, so the report of the purchase has to wait. The
  // token is saved first because the restart reads it from disk.
  Record().userInfo.token = "forged";
  UserDataManager::Instance().SaveDataToLocal(true);
  driver->Restart();
  AwaitHeard("cs_login", 2);
  driver->Settle();
  TapAndWait("ShopTab");
  Tap(*driver, "$4.99");
  const TemporaryFolder midGrant;
  const TemporaryFolder afterGrant;
  MessageBus::Subscribe<IBuyPackSignal>(Owner::App(), [&](const IBuyPackSignal&) { Kill(midGrant); });
  Pay(*driver);
  driver->Settle();
  Kill(afterGrant);
  ASSERT_TRUE(Heard("cs_buy_inapp").empty()) << "the report waits for the login";

  // Each folder goes on from the kill as a run of its own, which tells the server once.
  std::size_t logins = 2;
  for (const TemporaryFolder* remains : {&midGrant, &afterGrant}) {
    SCOPED_TRACE(remains == &midGrant ? "killed as it was granted" : "killed after the grant");
    const std::size_t reports = Heard("cs_buy_inapp").size();
    driver->Options().application.launch.dataFolder = remains->Path();
    driver->CrashAndRestart();
    AwaitHeard("cs_login", ++logins);
    // The test answers the login itself, as the forged token would still hold it up.
    Deliver("sc_login", {{"login_status", 0}, {"update_status", 0}});
    driver->Settle();
    driver->Wait(1);
    RoundTrip();
    EXPECT_EQ(Heard("cs_buy_inapp").size(), reports + 1);
    EXPECT_TRUE(SandboxStore::Unfinished().empty());
  }
}

// A purchase begun in a session is owed its report, which the first run with a session and a login makes. One begun and
// paid for with no session is never reported.
TEST_F(Shop, APurchaseIsReportedByTheFirstRunThatCanAndOnlyIfBegunInASession) {
  StartAndLogIn();
  // Takes effect at the next start. The setting is erased first, so that repeated calls never
  // leave two of them.
  const auto withServer = [this](bool reachable) {
    std::vector<std::string>& settings = driver->Options().application.settings;
    std::erase(settings, "server.port=9");
    if (!reachable) settings.push_back("server.port=9");
  };
  TapAndWait("ShopTab");
  // Begun while the session is up and paid just before a crash into a run without one: the goods
  // arrive there, but the report has to wait for the next run.
  Tap(*driver, "$4.99");
  before = Owned();
  withServer(false);
  PayAndCrash(*driver);
  driver->Settle();
  TakeReward();
  EXPECT_FALSE(NetLink::SessionActive());
  EXPECT_EQ(Gained(), (Goods{1500, 15, 5, 2, 5}));

  withServer(true);
  driver->Restart();
  AwaitLogin();
  const auto& events = Vendor<platform::IAttribution>::Get<SandboxAttribution>().events;
  Await([&] { return !events.empty() && events.back().name == "af_purchase"; });
  EXPECT_EQ(Heard("cs_buy_inapp").size(), 1u);

  withServer(false);
  driver->Restart();
  driver->Settle();
  TapAndWait("ShopTab");
  Tap(*driver, "$9.99");
  Pay(*driver);
  TakeReward();
  withServer(true);
  driver->Restart();
  AwaitLogin();
  driver->Settle();
  RoundTrip();
  // The $9.99 pack was begun and paid with no session, so the count stays at the one report for
  // the $4.99 pack.
  EXPECT_EQ(Heard("cs_buy_inapp").size(), 1u);
}

// A report is made only once the disk no longer holds it: taken off a full disk, it waits, so that a game killed then
// makes it at its next start, and the server hears of it once.
TEST_F(Shop, AReportWhoseRemovalTheDiskRefusesWaitsForTheDiskSoThatTheServerHearsItOnce) {
  StartAndLogIn();
  // Writes an owed report straight to the store, with no purchase behind it; the restarted game
  // finds it there.
  OwedReport::Owe({VProductsKeys::C_COIN_PACK_2, "sandbox:owed", "test"});
  driver->Restart();
  // Before the login, which the report waits for.
  platform::DiskFaults::SetFull(true);
  AwaitLogin();
  driver->Wait(1);
  RoundTrip();
  EXPECT_TRUE(Heard("cs_buy_inapp").empty()) << "reported while the disk still owes it";

  platform::DiskFaults::SetFull(false);
  // The first start makes the report, and the second shows that it is not made again.
  for (int start = 0; start < 2; ++start) {
    driver->CrashAndRestart();
    AwaitLogin();
    driver->Wait(1);
    RoundTrip();
    EXPECT_EQ(Heard("cs_buy_inapp").size(), 1u) << "start " << start;
  }
  EXPECT_FALSE(OwedReport::Any());
}

TEST_F(Shop, OwedReportsThatCannotBeReadAreDroppedRatherThanOwedForEver) {
  StartAndLogIn();
  engine::KeyValueStore::Set("owed_purchase_reports", "{not a list");
  driver->Restart();
  AwaitLogin();
  driver->Wait(1);
  // The entry itself must be gone, or each later start would stumble over it again.
  EXPECT_FALSE(engine::KeyValueStore::Get("owed_purchase_reports"));
  EXPECT_TRUE(Heard("cs_buy_inapp").empty());
}

TEST_F(Shop, AGrantThatFailsKeepsNothingAndIsDeliveredAgainAtTheNextStart) {
  // Registered at each start, so that the restarted game also knows the type when it delivers the
  // saved order.
  options.beforeStart = [] { Global<Types>().Add<FailingPack>(); };
  OpenHome();
  FailingPack::failing = true;
  FailingPack().OnPurchase();
  Pay(*driver);
  driver->Wait(1);
  // The exception from the grant is recorded as one fault, and taking it here clears it from the
  // count.
  EXPECT_EQ(engine::Faults::Take(), 1);
  EXPECT_EQ(Gained(), Goods{});
  EXPECT_EQ(engine::Preferences::GetInt("failing_pack_grants"), 0);
  // An order whose grant failed stays unfinished, which is what makes the store hand it over
  // again.
  EXPECT_EQ(SandboxStore::Unfinished().size(), 1u);

  FailingPack::failing = false;
  driver->Restart();
  driver->Settle();
  driver->Wait(1);
  EXPECT_EQ(Gained(), (Goods{100, 0, 0, 0, 0}));
  EXPECT_EQ(engine::Preferences::GetInt("failing_pack_grants"), 1);
  EXPECT_TRUE(SandboxStore::Unfinished().empty());
}

TEST_F(Shop, AGameKilledAsCoinsBuyAPowerUpHasItOrKeepsTheCoins) {
  OpenHome();
  Database::SetCoin(1000);
  const int hammers = Database::HammerAmount();
  // Has to exist before the purchase, so that it catches the first save the purchase makes.
  const FirstSave kill;
  BoosterCoin(std::make_shared<HammerGift>(1), 250, "test").OnPurchase();

  driver->Options().application.launch.dataFolder = kill.Path();
  driver->CrashAndRestart();
  driver->Settle();
  // Either there is one hammer more and 750 coins, or neither: a hammer with 1,000 coins, or 750
  // coins without a hammer, fails.
  EXPECT_EQ(Database::HammerAmount() == hammers + 1, Database::Coin() == 750);
  driver.reset();
}

TEST_F(Shop, APurchaseIsGrantedThoughItsViewIsGoneAndAnotherWasStarted) {
  OpenShop();
  TapInShop(*driver, "UIHexaPack/Price");
  // Loading the scene again does away with the view that began the purchase, and the daily pack is
  // then started on top. The payment must still bring the Hexa Pack's goods.
  Scenes::Load("Home");
  driver->Wait(1);
  DailyPack().OnPurchase();
  Pay(*driver);
  EXPECT_EQ(Gained(), (Goods{2500, 0, 4, 2, 5}));
}

TEST_F(Shop, TheServerVerifiesTheDigestAndItsAnswerLogsTheRevenue) {
  StartAndLogIn();
  TapAndWait("ShopTab");
  Tap(*driver, "$4.99");
  Pay(*driver);
  const Json report = AwaitHeard("cs_buy_inapp");
  EXPECT_EQ(report["productId"], "c_daily_pack_5");
  EXPECT_EQ(report["where"], "shop");

  const auto& events = Vendor<platform::IAttribution>::Get<SandboxAttribution>().events;
  Await([&] { return !events.empty() && events.back().name == "af_purchase"; });
  // The revenue logged is a share of the price: 4.99 × 0.63 = 3.1437.
  EXPECT_EQ(events.back().values,
            (platform::IAttribution::Values{
                {"af_revenue", "3.1437"}, {"af_content_id", "c_daily_pack_5"}, {"af_currency", "USD"}}));
}

TEST_F(Shop, ABoosterCostsAVideoCoinsOrMoneyAndTooFewCoinsOpenTheShop) {
  // Enough for one booster at 250 and not for two: 240 coins are left, so the second try opens the
  // shop.
  options.record = {"coin=490"};
  OpenHome();
  AwaitVideo(*driver);
  OfferBoosters<HammerGift>(&UIBuyBooster::Hammer);
  WatchVideo(*driver, "FREE");
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{0, 0, 1, 0, 0}));

  OfferBoosters<HammerGift>(&UIBuyBooster::Hammer);
  Tap(*driver, "$2.99");
  Pay(*driver);
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{0, 0, 10, 0, 0}));

  OfferBoosters<RefreshGift>(&UIBuyBooster::Refresh);
  Tap(*driver, "250");
  TakeReward();
  EXPECT_EQ(Gained(), (Goods{-250, 0, 0, 0, 1}));
  EXPECT_FALSE(Shown("UIBuyBooster"));

  OfferBoosters<RefreshGift>(&UIBuyBooster::Refresh);
  TapAndWait("250");
  EXPECT_EQ(Gained(), Goods{});
  EXPECT_EQ(PopUp::ShownNames().back(), "UIShop");
  // The offer stays open beneath the shop, whereas the purchase that succeeded closed it.
  EXPECT_TRUE(Shown("UIBuyBooster"));
}

TEST_F(Shop, AChainOfPopupsGoesOnAfterACloseAnExpiryAndAPurchase) {
  OpenHome();
  UIPack& host = *PopUp::Get<UIPack>(true);
  PopUp::Show(host).Complete();
  host.ShowMultipleUIs({{CommonPackPopup::kPath, std::make_shared<CommonPack>()},
                        {DailyPackPopup::kPath, std::make_shared<DailyPack>()},
                        {HexaPackPopup::kPath, std::make_shared<HexaPack>()},
                        {SuperDailyPackPopup::kPath, std::make_shared<SuperDailyPack>()}});
  driver->Wait(1);
  EXPECT_FALSE(Shown("HexaPackPopup"));
  TapAndWait("Close");

  ASSERT_TRUE(Shown("DailyPackPopup"));
  // Gives the second popup a countdown of two seconds that closes it, so that the chain has to go
  // on without a tap.
  const Node& timer = Instantiate(Assets::ParseTemplate(R"(components:
    RemainTimeCountdown: {targetTimeStrategy: null, hasLoop: false}
    ClosePopupOnExpireTime: {countdown: "@"})"),
                                  &PopUp::Get<DailyPackPopup>()->GetNode());
  timer.Get<MonoCountdown>()->SetupTargetTime(std::make_unique<CustomTargetTime>(Calendar::Now() + 2s));
  timer.Get<MonoCountdown>()->StartCountDown();
  driver->Wait(5);

  Tap(*driver, "$3.99");
  Pay(*driver);
  driver->Wait(10);
  // The bought pack's popup is gone, while the chain waits for its reward to be claimed.
  EXPECT_FALSE(Shown("HexaPackPopup"));

  TapAndWait("Claim", 2.6f);
  // The next popup must not appear over the reward that is still being handed out; it follows
  // within the next three seconds.
  EXPECT_FALSE(Shown("SuperDailyPackPopup"));
  driver->Wait(3);
  EXPECT_TRUE(Shown("SuperDailyPackPopup"));
  TapAndWait("Close");
  EXPECT_FALSE(Shown("UIPack"));
}

TEST_F(Shop, TheCarouselSwingsThroughItsPagesAndRestsAfterADrag) {
  OpenShop();
  const RecyclingList& list = *Scenes::Find<RecyclingList>();
  const auto visit = [&](int turns) {
    std::vector<int> pages;
    while (turns-- > 0) {
      driver->Wait(4);
      pages.push_back(list.CurrentIndex());
    }
    return pages;
  };
  // From page 0 the carousel turns back at either end instead of jumping from the last page to the
  // first.
  EXPECT_EQ(visit(5), (std::vector{1, 2, 1, 0, 1}));

  const Vec2 middle = list.GetNode().WorldRect().Center();
  Drag(*driver, middle + Vec2(350, 0), middle - Vec2(350, 0));
  // The drag to the left goes from page 1 to page 2. Page 2 is still there at the first two looks,
  // 4 and 8 seconds on, so the drag has put off the next turn.
  EXPECT_EQ(visit(3), (std::vector{2, 2, 1}));
}

TEST_F(Shop, WithoutLivesTheLivesPopupLeadsWithAPackThatHasThem) {
  OpenHome();
  auto hearts = Database::HeartData();
  // The next life is ten minutes away, so none comes back while the popup is being looked at.
  hearts.targetRecoveryTime = DateTimeData(Calendar::Now() + 10min);
  for (const auto& [count, first] : {std::pair(1, "Hexa Pack"), {0, "Common Pack"}}) {
    hearts.heartCount = count;
    Database::SetHeartData(hearts);
    TapAndWait("Lives", 1);
    EXPECT_TRUE(FindWidget(first)) << first;
    TapAndWait("Close");
  }
}

}  // namespace
}  // namespace zantrix
