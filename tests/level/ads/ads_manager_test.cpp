/*
 * Checks when advertisements are asked for, with a spy in place of the real services that records
 * each request and holds the callback for closing it. AdCadence looks at the ends of levels and at
 * the banner, AdBreak at the timed breaks within a level. AdBreakAtTheBoard cuts the countdown to
 * 0.3 s, so that a break can be made to fall in the middle of a merge or a power-up. An
 * interstitial stays open until the test calls `close`.
 */
#include "level/ads/ads_manager.h"

#include "drive/board.h"
#include "drive/gestures.h"
#include "drive/lessons.h"
#include "drive/widgets.h"
#include "framework/widgets/block_ui.h"
#include "level/end/win_lose_manager.h"
#include "level/power_ups/power_up_manager.h"
#include "player/database.h"
#include "sdk/ads/ad_services.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using testing::ElementsAre;

/// Takes the requests for advertisements, and leaves it to the test to answer.
struct AdSpy : Object, IInterstitial, IBanner {
  // Keeps only the callback for closing; the one for failure is dropped, so no test here covers an
  // advertisement that fails.
  void Show(std::string where, int /*maxLevel*/, Callback onHided, Callback /*onFailed*/) override {
    shown.push_back(std::move(where));
    close = std::move(onHided);
  }
  void Show() override { shown.push_back("banner"); }
  void Hide() override {}

  std::vector<std::string> shown;
  Callback close;
};

class AdCadence : public GameTest {
 protected:
  void Begin() {
    Start();
    // The service gets a pointer into the optional, so the spy has to stay in place for as long as
    // the game may ask for advertisements.
    Service<IInterstitial>::Set(&spy.emplace());
  }
  /// For each of `count` ends of a level, "A" when an advertisement came and "-" when the game went on at once.
  std::string EndLevels(int count) {
    std::string outcomes;
    for (int end = 0; end < count; ++end) {
      spy->shown.clear();
      // The callback writes "-" only if it runs at once. With an advertisement it is held by the
      // spy and never called here, so "A" stands alone; an end that did both would give "-A".
      AdsManager::ShowAdsEndgame("win_next_level_but", {Owner::App(), [&] { outcomes += '-'; }}, {});
      outcomes.append(spy->shown.size(), 'A');
    }
    return outcomes;
  }

  std::optional<AdSpy> spy;
};

TEST_F(AdCadence, EverySecondEndOfALevelFromTheThirdOnHasAnInterstitial) {
  Begin();
  EXPECT_EQ(EndLevels(3), "---");
  Database::SetLevel(3);
  EXPECT_EQ(EndLevels(5), "A-A-A");
  Database::SetNoAds(true);
  EXPECT_EQ(EndLevels(3), "---");
}

TEST_F(AdCadence, TheBannerComesAfterASecondUnlessAdvertisementsAreRemoved) {
  Begin();
  driver->Wait(2);
  Service<IBanner>::Set(&*spy);
  for (const bool noAds : {false, true}) {
    Database::SetNoAds(noAds);
    Instantiate(Assets::ParseTemplate("components: {BannerShow: {}}"), nullptr);
    driver->Wait(1.2f);
    // The list is not cleared between rounds: the first adds one entry, and the second, with
    // advertisements removed, must leave it at that one.
    EXPECT_THAT(spy->shown, ElementsAre("banner"));
  }
}

class AdBreak : public AdCadence {
 protected:
  void EnterLevel(bool breaks) {
    options.record = {"level=3"};
    options.config = {"adBreakTime=5", breaks ? "isShowAdsBreak=true" : "isShowAdsBreak=false"};
    Start();
    Scenes::Load("InGame");
    driver->Settle();
    Service<IInterstitial>::Set(&spy.emplace());
    // Starts the countdown once the level has settled, so the waits in the tests are measured from
    // here.
    AdsManager::Instance()->InitAdsBreak();
  }
  static bool Blocked() { return BlockUIInGame::Instance()->GetNode().ActiveSelf(); }
};

TEST_F(AdBreak, ANoticeLeadsToTheInterstitialAndTheCountdownStartsAgain) {
  EnterLevel(true);
  driver->Wait(5.6f);
  EXPECT_TRUE(FindWidget("Ad break"));
  EXPECT_TRUE(Blocked());
  EXPECT_TRUE(spy->shown.empty());
  // Twenty seconds would hold several countdowns of 5 s, yet one request is expected, as no new
  // countdown runs while the advertisement is open.
  driver->Wait(20);
  ASSERT_THAT(spy->shown, ElementsAre("ad_break"));

  spy->close();
  driver->Wait(1);
  EXPECT_FALSE(FindWidget("Ad break"));
  EXPECT_FALSE(Blocked());
  driver->Wait(5.5f);
  EXPECT_EQ(spy->shown.size(), 2u);
}

TEST_F(AdBreak, TheEndOfTheLevelTakesTheNoticeDown) {
  EnterLevel(true);
  driver->Wait(5.5f);
  WinLoseManager::OnWin.Raise();
  driver->Wait(10);
  EXPECT_FALSE(FindWidget("Ad break"));
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(spy->shown.empty());
}

TEST_F(AdBreak, NoneComesWhileTheyAreSwitchedOff) {
  EnterLevel(false);
  driver->Wait(12);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(spy->shown.empty());
}

TEST_F(AdBreak, OnlyTimeAtTheBoardCountsSoNoneLandsOnAnAnnouncementOrATutorial) {
  options.record = {"level=3"};
  options.config = {"adBreakTime=5", "isShowAdsBreak=true"};
  Start();
  Service<IInterstitial>::Set(&spy.emplace());
  // The level is entered by its button and `InitAdsBreak` is not called, so the countdown under
  // test is the game's own.
  TapAndSettle("PLAY");
  // The hammer's announcement, then its lesson, each left waiting for longer than a break's countdown.
  for (int lesson = 0; lesson < 2; ++lesson) {
    driver->Wait(12);
    EXPECT_FALSE(FindWidget("Ad break")) << lesson;
    EXPECT_TRUE(spy->shown.empty()) << lesson;
    ASSERT_TRUE(FollowLesson(*driver, false));
  }
  driver->Wait(12);
  EXPECT_FALSE(FindWidget("Ad break"));
  ASSERT_TRUE(FollowLesson(*driver, false));
  EXPECT_FALSE(FollowLesson(*driver, false));

  // Had the 36 s of waiting above counted, the break would be overdue. Nothing after 4 s and a
  // request by 7 s fit a countdown of 5 s that begins with play.
  driver->Wait(4);
  EXPECT_TRUE(spy->shown.empty());
  driver->Wait(3);
  EXPECT_THAT(spy->shown, ElementsAre("ad_break"));
}

class AdBreakAtTheBoard : public LevelTest {
 protected:
  /// Plays a level whose ad break is due 0.3 s after `InitAdsBreak`, its interstitials going to `spy`.
  AdsManager& PlayWithBreaks(std::string_view level, int number) {
    options.config = {"adBreakTime=0.3", "isShowAdsBreak=true"};
    Play(level, number);
    Service<IInterstitial>::Set(&spy);
    AdsManager& ads = *AdsManager::Instance();
    // Halts the countdown that came with the level, so that each test picks the moment at which it
    // starts.
    ads.StopCountdownAdsBreak();
    return ads;
  }

  AdSpy spy;
};

TEST_F(AdBreakAtTheBoard, ABreakDueInMidMergeWaitsForTheBoardToSettle) {
  AdsManager& ads = PlayWithBreaks(Flower("0: {stack: R9}"), 3);
  Deal({"R", "B"});
  Drop(*driver, 0, 1);
  // Due at 0.3 s, while the board is still locked at 0.9 s, so the notice has to be held back.
  ads.InitAdsBreak();
  driver->Wait(0.9f);
  ASSERT_TRUE(Manager().IsLock());
  EXPECT_FALSE(FindWidget("Ad break"));
  EXPECT_THROW(Tap(*driver, "Pause"), DriveError);

  driver->Settle();
  driver->Wait(0.5f);
  EXPECT_TRUE(FindWidget("Ad break"));
  EXPECT_TRUE(BlockUIInGame::Instance()->Held());
  driver->Wait(2);
  ASSERT_THAT(spy.shown, ElementsAre("ad_break"));
  // The next countdown, of 0.3 s, starts once the notice has gone.
  spy.close();
  // Half of the next countdown, so the release is seen before another notice can block the board
  // again.
  driver->Wait(0.15f);
  EXPECT_FALSE(BlockUIInGame::Instance()->Held());
}

TEST_F(AdBreakAtTheBoard, APowerUpTakenUpAsABreakComesCanStillBePutAwayAfterIt) {
  AdsManager& ads = PlayWithBreaks(Flower("0: {stack: R3}, 1: {stack: B2}"), 9);
  ads.InitAdsBreak();
  // The break's notice comes while the interface makes way for the swap's banner.
  driver->Wait(0.25f);
  // Tapped 0.05 s before the break falls due.
  Tap(*driver, "Swap");
  driver->Wait(1.5f);
  ASSERT_THAT(spy.shown, ElementsAre("ad_break"));
  spy.close();
  driver->Wait(0.15f);
  // Without this the next break could block the board again before Cancel is tapped.
  ads.StopCountdownAdsBreak();
  ASSERT_FALSE(BlockUIInGame::Instance()->Held());

  const auto cancel = FindWidget("Cancel");
  ASSERT_TRUE(cancel && cancel->tappable);
  Tap(*driver, "Cancel");
  driver->Wait(1);
  EXPECT_FALSE(PowerUpManager::Instance()->Current());
  EXPECT_EQ(Database::SwapAmount(), 2);
}

}  // namespace
}  // namespace zantrix
