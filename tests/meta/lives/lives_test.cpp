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

TEST_F(Lives, ComeBackEveryQuarterOfAnHour) {
  const struct {
    TimeSpan away;
    int lives;
    TimeSpan next;
  } kCases[] = {{15min - 1s, 0, 15min}, {15min, 1, 30min}, {30min, 2, 45min}, {52min, 3, 60min}, {3h, 5, 195min}};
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
