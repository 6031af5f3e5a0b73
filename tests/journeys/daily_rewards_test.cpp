/*
 * Plays through a day's rewards and checks that they are paid once each, survive restarts and
 * crashes, and start afresh by UTC. The tests claim through the popup, then move the clock or
 * restart the game, and compare the badge, which counts the rewards left, with the saved coins and
 * milestone. The clock is moved both ways, to show that a day once used cannot be had again.
 */
#include <cstdlib>
#include <ctime>

#include "drive/gestures.h"
#include "drive/videos.h"
#include "drive/widgets.h"
#include "engine/ui/text.h"
#include "meta/daily_rewards/daily_rewards_popup.h"
#include "player/database.h"
#include "support/first_save.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

/// Played five hours west of UTC: the day ends 15 hours after the start, and the player's own midnight after 20.
class DailyRewardsJourney : public GameTest {
 protected:
  static constexpr auto kMidnight = kTestStart + 15h;

  DailyRewardsJourney() {
    // In this notation the number is the hours to add to reach UTC, so local time is five hours
    // behind. It is set before the game starts, so that the game runs in that zone from the
    // beginning.
    setenv("TZ", "EST5", 1);
    tzset();
    // Starting from no coins makes each total below a plain sum of the rewards paid.
    options.record = {"coin=0"};
  }

  void ClaimFree() {
    Tap(*driver, "Collect");
    TakeReward();
  }
  void SkipTo(Calendar::Instant moment) { Calendar::Skip(moment - Calendar::Now()); }

  /// The time until the rewards start afresh, as the popup shows it.
  static std::string Countdown() {
    return PopUp::Get<DailyRewardsPopup>()->GetNode().Find("Countdown/Time")->Get<Text>()->GetText();
  }
  /// Empty while it is hidden.
  static std::string Badge() {
    const auto count = FindWidget("Daily")->node->Find("Badge/Count");
    return count->ActiveInTree() ? count->Get<Text>()->GetText() : "";
  }
};

TEST_F(DailyRewardsJourney, PaysEachRewardInTurnAndRemembersOverARestart) {
  Driver& game = Start();
  const int hammers = Database::HammerAmount();
  const int refreshes = Database::RefreshAmount();
  EXPECT_EQ(Badge(), "5");
  TapAndSettle("Daily");
  ClaimFree();
  ClaimFree();

  // The game gets no chance to save on its way out, so both claims must have been stored when they
  // were made.
  game.CrashAndRestart();
  game.Settle();
  EXPECT_EQ(Badge(), "3");
  TapAndSettle("Daily");
  // Two of the five rewards are free, and the remaining three each need a video.
  for (int videos = 0; videos < 3; ++videos) {
    WatchVideo(game, "Collect");
    TakeReward();
  }

  EXPECT_FALSE(FindWidget("Collect"));
  EXPECT_EQ(Database::Coin(), 60 + 150);
  EXPECT_EQ(Database::RefreshAmount(), refreshes + 1);
  EXPECT_EQ(Database::HammerAmount(), hammers + 1);
  TapAndSettle("Close");
  EXPECT_TRUE(FindWidget("UnlimitedLeft"));
  EXPECT_EQ(Badge(), "");
}

TEST_F(DailyRewardsJourney, StartsAfreshOnceAtMidnightUtcWhetherTheGameIsOpenOrClosed) {
  Driver& game = Start();
  TapAndSettle("Daily");
  ClaimFree();

  SkipTo(kMidnight - 20s);
  // This stops about five seconds short of midnight, and the next wait goes past it with the popup
  // open.
  game.Wait(15);
  EXPECT_EQ(Database::DailyRewardMilestone(), 1);
  game.Wait(7);
  EXPECT_EQ(Badge(), "5");
  ClaimFree();
  EXPECT_EQ(Database::Coin(), 2 * 60);

  // Neither the player's own midnight nor coming back starts that day again.
  SkipTo(kMidnight + 5h - 20s);
  // Passes the player's own midnight by about ten seconds. The claim made after midnight UTC must
  // still count, which leaves 4.
  game.Wait(30);
  game.Restart(1h);
  game.Settle();
  TapAndSettle("Daily");
  EXPECT_EQ(Badge(), "4");

  game.Restart(24h);
  game.Settle();
  EXPECT_EQ(Badge(), "5");
}

TEST_F(DailyRewardsJourney, AGameKilledAsARewardIsClaimedHasItOrCanClaimItAgain) {
  Driver& game = Start();
  TapAndSettle("Daily");
  const FirstSave kill;
  Tap(game, "Collect");

  // Starts again from the data kept in that folder, as if the game had died around the claim.
  game.Options().application.launch.dataFolder = kill.Path();
  game.CrashAndRestart();
  game.Settle();
  // The milestone and the coins have to be stored together: with only one of them, the reward
  // would be lost or paid twice.
  EXPECT_EQ(Database::DailyRewardMilestone() == 1, Database::Coin() == 60);
  // The game uses the folder that `kill` owns, and locals are destroyed before the fixture's
  // members, so the driver has to go first.
  driver.reset();
}

TEST_F(DailyRewardsJourney, PuttingTheClockBackADayStartsNoDayAgain) {
  Driver& game = Start();
  TapAndSettle("Daily");
  ClaimFree();
  ClaimFree();
  TapAndSettle("Close");

  // The first jump goes to the day before and the second returns to the day already used. Neither
  // gives the two claimed rewards back.
  for (const auto jump : {-24h, 24h}) {
    game.Restart(jump);
    game.Settle();
    EXPECT_EQ(Badge(), "3");
  }
  game.Restart(24h);
  game.Settle();
  EXPECT_EQ(Badge(), "5");
}

TEST_F(DailyRewardsJourney, AfterTheClockIsPutBackTheCountdownShowsTheWaitForTheDayAlreadyUsed) {
  Driver& game = Start();
  TapAndSettle("Daily");
  ClaimFree();
  TapAndSettle("Close");

  // The rewards of Monday start afresh at midnight after Monday, 39 hours away, whatever the clock says.
  game.Restart(-24h);
  game.Settle();
  TapAndSettle("Daily");
  // 15 hours to midnight plus the day put back make 39, or 1d:15h. The time played so far may have
  // brought it down to 14.
  EXPECT_THAT(Countdown(), testing::MatchesRegex("1d:1[45]h"));
  TapAndSettle("Close");

  // Without a clock put back, it is the wait until the next midnight.
  game.Restart(24h);
  game.Settle();
  TapAndSettle("Daily");
  EXPECT_THAT(Countdown(), testing::MatchesRegex("1[45]h:[0-9]{2}m"));
}

TEST_F(DailyRewardsJourney, AVideoPaysOnlyWhenWatchedAndTakesNothingFromTheDayThatBeganMeanwhile) {
  Driver& game = Start();
  TapAndSettle("Daily");
  ClaimFree();
  ClaimFree();

  AwaitVideo(game);
  Tap(game, "Collect");
  game.Wait(1);
  Tap(game, "Close ad");
  game.Wait(3);
  // The video was closed early, so the reward is neither paid nor used up.
  EXPECT_EQ(Database::DailyRewardMilestone(), 2);
  EXPECT_EQ(Database::Coin(), 60);

  AwaitVideo(game);
  Tap(game, "Collect");
  // Midnight passes between the tap and the end of the video. The old day's 150 coins are still
  // paid, and the new day keeps all five rewards.
  SkipTo(kMidnight);
  WatchAd(game);
  TakeReward();
  EXPECT_EQ(Database::Coin(), 60 + 150);
  EXPECT_EQ(Badge(), "5");
}

}  // namespace
}  // namespace zantrix
