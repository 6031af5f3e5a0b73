#include <fmt/chrono.h>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "framework/popups/popup.h"
#include "level/end/button_retry.h"
#include "meta/lives/heart_info_popup.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"
#include "sdk/ads/ad_services.h"
#include "support/first_save.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

/// A video that ends when the test says so.
struct HeldVideo : Object, IRewardedVideo {
  void Show(std::string where, int /*maxLevel*/, Callback onCompleted, Callback /*onFailed*/) override {
    placements.push_back(std::move(where));
    complete = onCompleted;
  }

  std::vector<std::string> placements;
  Callback complete;
};

class Lives : public SceneTest {
 protected:
  static IHeartSystem& Hearts() { return Service<IHeartSystem>::Impl(); }
  static void ShowPill() { Spawn("{use: Kit/Screen, children: [{use: Lives/LivesPill, rect: {at: [0, 800]}}]}"); }
  static bool PopUpShown() { return !PopUp::ShownNames().empty(); }

  void OpenPopUp() {
    ShowPill();
    Tap(driver, "LivesPill");
    driver.Wait(1);
  }
};

// Once they are full, the time stays a quarter of an hour after the one that filled them.
TEST_F(Lives, ComeBackEveryQuarterOfAnHour) {
  const struct {
    TimeSpan away;
    int lives;
    TimeSpan next;
  } kCases[] = {{15min - 1s, 0, 15min}, {15min, 1, 30min}, {30min, 2, 45min}, {52min, 3, 60min}, {3h, 5, 90min}};
  for (const auto& [away, lives, next] : kCases) {
    const DateTime lost = Calendar::Now();
    Hearts().RecoveryMaxHeart();
    Hearts().LossHeart(9);
    Calendar::Skip(away);
    EXPECT_EQ(Hearts().IsRemainHeart(), lives > 0);
    EXPECT_EQ(Hearts().HeartCount(), lives);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), lost + next);
  }
}

TEST_F(Lives, ASecondLossKeepsTheClockAcrossACrash) {
  Hearts().LossHeart(1);
  Calendar::Skip(10min);
  Hearts().LossHeart(1);
  driver.CrashAndRestart();
  EXPECT_EQ(Hearts().HeartCount(), 3);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), kTestStart + 15min);
}

TEST_F(Lives, ALossCountsFirstTheLivesThatCameBackMeanwhile) {
  Hearts().LossHeart(1);
  Calendar::Skip(45min);
  Hearts().LossHeart(1);
  EXPECT_EQ(Hearts().HeartCount(), 4);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), Calendar::Now() + 15min);
  Hearts().RefreshData();
  EXPECT_EQ(Hearts().HeartCount(), 4);
}

// A loss charged late, as the lose screen is left or as a killed game starts again, leaves what it would have left had
// it been charged at its moment, however often and whenever the lives were refreshed in between.
TEST_F(Lives, ALossChargedLateLeavesWhatItWouldHaveLeftOnTime) {
  using Minutes = std::chrono::minutes;
  const auto hearts = [] {
    return fmt::format("{} lives, the next at {:%H:%M:%S}", Hearts().HeartCount(),
                       std::chrono::floor<std::chrono::seconds>(Hearts().TargetRecoveryTime()));
  };
  for (const int lives : {1, 3, 4, 5}) {
    for (const Minutes due : {1min, 10min, 15min}) {
      for (const Minutes wait : {0min, 9min, 10min, 11min, 16min, 20min, 25min, 31min, 45min, 60min, 120min}) {
        for (const Minutes every : {0min, 1min, 7min}) {
          SCOPED_TRACE(fmt::format("{} lives, the next due in {}, charged after {}, refreshed every {}", lives, due,
                                   wait, every));
          const DateTime lost = Calendar::Now();
          const auto start = [&] {
            // Full lives keep the time that they had when the last of them came back.
            Database::SetHeartData({.targetRecoveryTime = DateTimeData(lost + due), .heartCount = lives});
          };
          start();
          Hearts().LossHeart("ingame", "lose_game", 1, lost);
          Calendar::Skip(wait);
          Hearts().RefreshData();
          const auto onTime = hearts();

          Calendar::Skip(-wait);
          start();
          for (Minutes passed{}; every > 0min && passed + every <= wait; passed += every) {
            Calendar::Skip(every);
            Hearts().RefreshData();
          }
          Calendar::Skip(lost + wait - Calendar::Now());
          Hearts().LossHeart("ingame", "lose_game", 1, lost);
          Hearts().RefreshData();
          EXPECT_EQ(hearts(), onTime);
          Calendar::Skip(-wait);
        }
      }
    }
  }
}

// The pill on the lose screen had counted the life due at 10 minutes; the loss half a minute after the start is
// charged 20 minutes later.
TEST_F(Lives, ALossChargedLateKeepsTheTimeOfTheLivesThatCameBackMeanwhile) {
  Database::SetHeartData({.targetRecoveryTime = DateTimeData(kTestStart + 10min), .heartCount = 3});
  const DateTime lost = kTestStart + 30s;
  Calendar::Skip(20min);
  EXPECT_FALSE(Hearts().RefreshData());
  EXPECT_EQ(Hearts().HeartCount(), 4);
  Hearts().LossHeart("ingame", "lose_game", 1, lost);
  EXPECT_EQ(Hearts().HeartCount(), 3);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), kTestStart + 25min);
  Hearts().RefreshData();
  EXPECT_EQ(Hearts().HeartCount(), 3);
}

// Lives that filled after the loss are one short from then on; lives full at the loss count the next from the loss.
TEST_F(Lives, ALossChargedLateOnFullLivesCountsFromTheLaterOfTheLossAndTheFill) {
  Database::SetHeartData({.targetRecoveryTime = DateTimeData(kTestStart + 10min), .heartCount = 4});
  Calendar::Skip(12min);
  Hearts().RefreshData();
  Hearts().LossHeart("ingame", "lose_game", 1, kTestStart);
  EXPECT_EQ(Hearts().HeartCount(), 4);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), kTestStart + 25min);

  Calendar::Skip(20min);
  Hearts().RefreshData();
  Hearts().LossHeart("ingame", "lose_game", 1, Calendar::Now() - 5min);
  EXPECT_EQ(Hearts().HeartCount(), 4);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), Calendar::Now() + 10min);
}

// Full lives whose last one came back just before the clock was put back a day still wait no more than a quarter of an
// hour after a loss, charged late or not.
TEST_F(Lives, AClockPutBackOnFullLivesWaitsNoLongerThanOneQuarter) {
  for (const TimeSpan late : {TimeSpan{}, TimeSpan{5min}}) {
    Database::SetHeartData({.targetRecoveryTime = DateTimeData(Calendar::Now() + 5min), .heartCount = 4});
    Calendar::Skip(5min);
    Hearts().RefreshData();
    ASSERT_TRUE(Hearts().IsMaxHeart());
    Calendar::Skip(-24h);
    Hearts().LossHeart("ingame", "lose_game", 1, Calendar::Now() - late);
    EXPECT_EQ(Hearts().HeartCount(), 4);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), Calendar::Now() + 15min);
  }
}

// A loss charged late after the clock was put back: the moment of the loss, now still to come, counts as now, and the
// next life is no more than a quarter of an hour away.
TEST_F(Lives, ALossChargedLateAfterAClockPutBackWaitsNoLongerThanOneQuarter) {
  Database::SetHeartData({.targetRecoveryTime = DateTimeData(kTestStart + 10min), .heartCount = 3});
  Calendar::Skip(-24h);
  Hearts().LossHeart("ingame", "lose_game", 1, kTestStart);
  EXPECT_EQ(Hearts().HeartCount(), 2);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), Calendar::Now() + 15min);
}

// A loss charged while lives are unlimited costs nothing, whenever it was made.
TEST_F(Lives, ALossChargedLateWhileLivesAreUnlimitedCostsNothing) {
  Hearts().LossHeart(2);
  Calendar::Skip(5min);
  Hearts().RewardInfHeartTime(15);
  Hearts().LossHeart("ingame", "lose_game", 1, kTestStart);
  EXPECT_TRUE(Hearts().IsInfHeart());
  EXPECT_EQ(Hearts().HeartCount(), 5);
}

TEST_F(Lives, AClockPutBackLengthensNoUnlimitedPeriod) {
  Hearts().RewardInfHeartTime(30);
  Calendar::Skip(10min);
  Calendar::Skip(-24h);
  EXPECT_TRUE(Hearts().IsInfHeart());
  EXPECT_EQ(Hearts().EndInfHeartTime(), Calendar::Now() + 30min);
  Calendar::Skip(30min);
  EXPECT_FALSE(Hearts().IsInfHeart());
}

TEST_F(Lives, AClockPutBackWaitsNoLongerThanOneQuarter) {
  Hearts().LossHeart(2);
  Calendar::Skip(-24h);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), kTestStart + 15min);
  EXPECT_TRUE(Hearts().IsRemainHeart());
  Calendar::Skip(15min);
  EXPECT_TRUE(Hearts().IsRemainHeart());
  EXPECT_EQ(Hearts().HeartCount(), 4);
  EXPECT_EQ(Hearts().TargetRecoveryTime(), Calendar::Now() + 15min);
}

TEST_F(Lives, ComeBackWhileTheGameIsClosed) {
  Hearts().LossHeart(5);
  driver.Restart(37min);
  ShowPill();
  EXPECT_TRUE(FindWidget("2") && FindWidget("08:00"));
}

TEST_F(Lives, EachRetryCostsOneAndLeavingALevelThatIsNotLostNone) {
  Node& level = Spawn("components: {HeartConsumer: {}}");
  ButtonRetry::OnRetry.Raise();
  ButtonRetry::OnRetry.Raise();
  level.DestroyNow();
  EXPECT_EQ(Hearts().HeartCount(), 3);
}

TEST_F(Lives, AnUnlimitedPeriodFillsExtendsAndStartsAnew) {
  Hearts().LossHeart(3);
  Hearts().RewardInfHeartTime(15);
  Hearts().LossHeart(1);
  EXPECT_EQ(Hearts().HeartCount(), 5);

  Calendar::Skip(10min);
  Hearts().RewardInfHeartTime(15);
  EXPECT_EQ(Hearts().EndInfHeartTime(), kTestStart + 30min);

  Calendar::Skip(5h);
  Hearts().RewardInfHeartTime(15);
  EXPECT_EQ(Hearts().EndInfHeartTime(), Calendar::Now() + 15min);
  Calendar::Skip(15min);
  EXPECT_FALSE(Hearts().IsInfHeart());
}

// A period granted as of an earlier moment, as a late purchase is: it runs from then, and lengthens one that was
// running then even when that one has ended since. A moment still to come is a clock put back, and counts as now.
TEST_F(Lives, AnUnlimitedPeriodAsOfAnEarlierMomentRunsFromThen) {
  Hearts().RewardInfHeartTime(15, kTestStart - 10min);
  EXPECT_EQ(Hearts().EndInfHeartTime(), kTestStart + 5min);

  Calendar::Skip(15min);
  Hearts().RewardInfHeartTime(15, kTestStart);
  EXPECT_EQ(Hearts().EndInfHeartTime(), kTestStart + 20min);
  EXPECT_TRUE(Hearts().IsInfHeart());

  Calendar::Skip(1h);
  Hearts().RewardInfHeartTime(15, Calendar::Now() + 1h);
  EXPECT_EQ(Hearts().EndInfHeartTime(), Calendar::Now() + 15min);
}

TEST_F(Lives, ThePillFollowsThemThroughEveryState) {
  Hearts().LossHeart(2);
  ShowPill();
  EXPECT_TRUE(FindWidget("3") && FindWidget("15:00"));

  Calendar::Skip(15min - 2s);
  driver.Wait(4);
  EXPECT_TRUE(FindWidget("4") && FindWidget("NextLife"));

  Calendar::Skip(2h);
  driver.Wait(3);
  EXPECT_TRUE(FindWidget("FULL") && !FindWidget("NextLife"));

  Hearts().RewardInfHeartTime(30);
  Hearts().OnUpdateData();
  EXPECT_TRUE(FindWidget("UnlimitedLeft") && !FindWidget("FULL"));
  Calendar::Skip(30min);
  driver.Wait(3);
  EXPECT_TRUE(FindWidget("FULL"));
}

TEST_F(Lives, AGameKilledAsCoinsBuyOneHasTheLifeOrKeepsTheCoins) {
  Database::SetCoin(1000);
  Hearts().LossHeart(1);
  OpenPopUp();
  const FirstSave kill;
  Tap(driver, "RefillByCoins");

  // The game goes on in its own folder afterwards, never in the player's.
  const std::filesystem::path own = driver.Options().application.launch.dataFolder;
  driver.Options().application.launch.dataFolder = kill.Path();
  driver.CrashAndRestart();
  EXPECT_EQ(Hearts().HeartCount() == 5, Database::Coin() == 850);
  driver.Options().application.launch.dataFolder = own;
  driver.CrashAndRestart();
}

TEST_F(Lives, CoinsBuyThemUntilTheyAreFull) {
  Database::SetCoin(1000);
  Hearts().LossHeart(2);
  OpenPopUp();
  const Vec2 button = FindWidget("RefillByCoins")->rect.Center();
  // The third tap lands on the popup as it closes.
  for (int i = 0; i < 3; ++i) TapAt(driver, button);
  driver.Wait(1);
  EXPECT_EQ(Hearts().HeartCount(), 5);
  EXPECT_EQ(Database::Coin(), 700);
  EXPECT_FALSE(PopUpShown());

  Tap(driver, "LivesPill");
  EXPECT_FALSE(PopUpShown());
}

TEST_F(Lives, TooFewCoinsBuyNothing) {
  Database::SetCoin(149);
  Hearts().LossHeart(5);
  OpenPopUp();
  Tap(driver, "RefillByCoins");
  EXPECT_EQ(Hearts().HeartCount(), 0);
  EXPECT_EQ(Database::Coin(), 149);
}

TEST_F(Lives, NoRefillIsSoldWhileTheyAreUnlimited) {
  HeldVideo video;
  Service<IRewardedVideo>::Set(video);
  Database::SetCoin(1000);
  Hearts().LossHeart(5);
  OpenPopUp();
  Hearts().RewardInfHeartTime(15);
  Tap(driver, "RefillByCoins");
  Tap(driver, "RefillByVideo");
  EXPECT_EQ(Database::Coin(), 1000);
  EXPECT_TRUE(video.placements.empty());
}

TEST_F(Lives, AVideoPaysEvenWhenThePopupIsGone) {
  HeldVideo video;
  Service<IRewardedVideo>::Set(video);
  Hearts().LossHeart(5);
  OpenPopUp();
  Tap(driver, "RefillByVideo");
  EXPECT_EQ(video.placements, std::vector<std::string>{"ads_refill_live"});
  EXPECT_EQ(Hearts().HeartCount(), 0);

  PopUp::Get<HeartInfoPopup>()->GetNode().DestroyNow();
  video.complete();
  EXPECT_TRUE(FindWidget("1"));
}

}  // namespace
}  // namespace zantrix
