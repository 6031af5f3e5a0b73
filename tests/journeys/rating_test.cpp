/*
 * Counts wins up to the rating prompt, answers it, and checks the reward, the link that is opened
 * and when the prompt returns. Most cases call the closing step of the win sequence directly, with
 * low thresholds, while the last one wins a real level. The reward is 150 coins from a balance of
 * 0, so a double payment would show.
 */
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "meta/rating/rating_manager.h"
#include "player/database.h"
#include "support/first_save.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class RatingJourney : public GameTest {
 protected:
  void SetUp() override {
    options.record = {"coin=0"};
    options.application.settings.push_back("rating.feedbackUrl=https://example.com/form");
    Start();
    // The first prompt is due after 3 wins and the next ones 5 wins after a dismissal, hence 3, 8
    // and 13 below.
    Instantiate(Assets::ParseTemplate(
        "components: {RatingManager: {numberLevelClearedFirstShow: 3, numberLevelClearedPostponed: 5}}"));
  }

  /// Plays the step that ends the win sequence, and returns whether the prompt is up.
  bool Win() {
    CheckShowRating().GetTween();
    driver->Settle();
    return FindWidget("RATE").has_value();
  }
  // The chain stops at the win that brings the prompt, so it is still open for the caller.
  void WinUntilAsked() { ASSERT_TRUE(Win() || Win() || Win()); }
};

TEST_F(RatingJourney, AsksAfterTheFirstWinsAndAgainAfterEachDismissal) {
  std::vector<int> askedAt;
  for (int win = 1; win <= 14; ++win) {
    if (!Win()) continue;
    askedAt.push_back(win);
    Tap(*driver, "Close");
  }
  EXPECT_EQ(askedAt, (std::vector{3, 8, 13}));
  EXPECT_EQ(Database::Coin(), 0);
}

TEST_F(RatingJourney, FiveStarsOpenTheStorePayOnceAndEndThePrompts) {
  WinUntilAsked();
  // The place is remembered because the button may be gone after the first tap. Two taps and a
  // direct call must still pay and open the store once.
  const Vec2 button = FindWidget("RATE")->rect.Center();
  TapAt(*driver, button);
  TapAt(*driver, button);
  RatingManager::Instance()->Rate(5);

  EXPECT_EQ(Database::Coin(), 150);
  ASSERT_EQ(Device::OpenedLinks().size(), 1u);
  EXPECT_TRUE(Device::OpenedLinks()[0].ends_with("/store/apps/details?id=" + Device::AppIdentifier()));
  // Six wins outlast the 5 that would bring a postponed prompt back.
  for (int win = 0; win < 6; ++win) EXPECT_FALSE(Win());
}

TEST_F(RatingJourney, FewerStarsOpenTheFeedbackFormAndPayTheSame) {
  WinUntilAsked();
  Tap(*driver, "Star4");
  Tap(*driver, "RATE");
  EXPECT_EQ(Database::Coin(), 150);
  EXPECT_EQ(Device::OpenedLinks(), std::vector<std::string>{"https://example.com/form"});
}

TEST_F(RatingJourney, AGameKilledAsTheRatingIsSentHasItsRewardOrCanRateAgain) {
  // Set up before the rating, so that it catches the first save the rating makes.
  const FirstSave kill;
  RatingManager::Instance()->Rate(5);

  driver->Options().application.launch.dataFolder = kill.Path();
  driver->CrashAndRestart();
  driver->Settle();
  // Coins began at 0, so the flag and the reward must both be in that save or both be missing.
  EXPECT_EQ(Database::HasRated(), Database::Coin() == 150);
  // The game runs in the folder held by the local kill, so it must end before kill does.
  driver.reset();
}

using RatingAfterAWin = LevelTest;

TEST_F(RatingAfterAWin, ThePromptComesOverTheWinPopupAndLeavesItUsable) {
  options.record = {"coin=0"};
  Play(Flower("0: {stack: R2}", "target: 10"));
  // Far past the threshold, so that this one win is enough to ask.
  Preferences::SetInt(RatingManager::COUNT_CLEAR_LEVEL_KEY, 100);
  Place("C10", 3);
  ASSERT_TRUE(driver->WaitUntil([] { return FindWidget("RATE").has_value(); }, 5));
  driver->Settle();

  Tap(*driver, "Star2");
  Tap(*driver, "RATE");
  // No feedback form is set.
  EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre(testing::EndsWith("?id=" + Device::AppIdentifier())));
  driver->Wait(3);
  Tap(*driver, "Claim");
  driver->Wait(3.5f);
  EXPECT_TRUE(FindWidget("170"));
  EXPECT_TRUE(FindWidget("NEXT")->tappable);
}

}  // namespace
}  // namespace zantrix
