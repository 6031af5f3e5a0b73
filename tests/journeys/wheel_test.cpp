/*
 * Plays the prize wheel through taps and timed waits, then compares what Database holds with the
 * slice at the pointer. WheelJourney reads that slice and maps its picture to a balance, and the
 * payout and restart tests build on both. Those two start from balances of zero, so that a balance
 * afterwards equals the prize itself. The remaining fixtures reach the wheel from a won level and
 * draw indexes from a bare component.
 */
#include <array>
#include <optional>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/audio/speaker.h"
#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/wheel/picker_wheel.h"
#include "meta/wheel/wheel_data.h"
#include "player/database.h"
#include "support/first_save.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class WheelJourney : public GameTest {
 protected:
  void OpenWheel() { TapAndSettle("Wheel"); }

  /// The prize that stands nearest to the pointer, as its picture and text.
  static std::pair<std::string, std::string> PrizeAtPointer() {
    const Node& wheel = Scenes::Find<PickerWheel>()->GetNode();
    // The top slice is found by the greatest height of its icon, whatever its place among the
    // children; the wheel must have at least one slice.
    const Node* top = std::ranges::max(wheel.Find("Pieces")->Children(), {},
                                       [](const Node* slice) { return slice->Find("Icon")->Position().y; });
    return {top->GetInChildren<Image>()->GetSprite().ToText(), top->GetInChildren<Text>()->GetText()};
  }

  // Pictures are told apart by the end of their name, and one that matches no power-up counts as
  // coins.
  static int Owned(std::string_view picture) {
    if (picture.ends_with("hammer")) return Database::HammerAmount();
    if (picture.ends_with("swap")) return Database::SwapAmount();
    return picture.ends_with("refresh") ? Database::RefreshAmount() : Database::Coin();
  }
};

TEST_F(WheelJourney, EachSpinPaysTheSliceThatItStopsOnAndRaisesTheTarget) {
  Driver& game = Start();
  for (const int nextTarget : {10, 15, 20, 20, 20, 20}) {
    // Two wins beyond the target, so the 0/ at the end of the round also shows that a surplus is
    // not carried over.
    Database::SetWinCount(WheelData::TargetWheel() + 2);
    for (const auto set :
         {Database::SetCoin, Database::SetHammerAmount, Database::SetSwapAmount, Database::SetRefreshAmount}) {
      set(0);
    }
    OpenWheel();
    Tap(game, "Spin");
    game.Wait(7);
    EXPECT_FALSE(FindWidget("Close")->tappable);
    game.Wait(4);

    auto [picture, amount] = PrizeAtPointer();
    // std::stoi stops at a comma, so "1,000" would read as 1.
    std::erase(amount, ',');
    EXPECT_EQ(Owned(picture), std::stoi(amount)) << picture;

    Tap(game, "Claim");
    game.Wait(3.5f);
    EXPECT_FALSE(FindWidget("Spin"));
    EXPECT_TRUE(FindWidget("WIN " + std::to_string(nextTarget) + " LEVEL TO SPIN THE WHEEL"));
    Tap(game, "Close");
    game.Settle();
    EXPECT_TRUE(FindWidget("0/" + std::to_string(nextTarget)));
  }
}

using WheelWins = LevelTest;

TEST_F(WheelWins, TheWinThatEarnsASpinOffersItOnTheWinPopup) {
  // One win short of the target of 5, so the single win below fills the counter.
  options.record = {"winCount=4"};
  Play(Flower("0: {stack: R2}", "target: 10"));
  Place("C10", 3);
  EXPECT_TRUE(FindWidget("5/5"));

  TapAndSettle("WheelProgress");
  Tap(*driver, "Spin");
  driver->Wait(11);
  Tap(*driver, "Claim");
  driver->Wait(3.5f);
  TapAndSettle("Close");
  EXPECT_TRUE(FindWidget("0/10"));
  EXPECT_TRUE(FindWidget("NEXT")->tappable);
}

using WheelDraw = SceneTest;

TEST_F(WheelDraw, FollowsTheChances) {
  const auto wheel =
      Spawn("components: {PickerWheel: {enabled: false, wheelPieces: [{chance: 0}, {}, {}, {chance: 200}]}}")
          .Get<PickerWheel>();
  std::array<int, 4> wins{};
  for (int draw = 0; draw < 4000; ++draw) ++wins.at(wheel->GetRandomPieceIndex());

  // A piece with no chance given is expected to weigh 100: out of 0 + 100 + 100 + 200 = 400 it
  // gets a quarter of the 4000 draws, and the last piece gets half. The margin of 100 is over
  // three standard deviations, so chance alone seldom breaks it.
  EXPECT_EQ(wins[0], 0);
  EXPECT_NEAR(wins[1], 1000, 100);
  EXPECT_NEAR(wins[3], 2000, 100);
}

TEST_F(WheelJourney, TheLockedSpinAnswersATapWithAShakeAndARefusal) {
  Driver& game = Start();
  OpenWheel();
  const Widget locked = FindWidget("Locked").value();
  ASSERT_TRUE(locked.tappable);
  const int refusals = Speaker::TimesPlayed("Sfx/denied");
  Tap(game, "Locked");
  game.Wait(0.1f);
  EXPECT_NE(locked.node->LocalRotation(), kNoRotation);
  EXPECT_EQ(Speaker::TimesPlayed("Sfx/denied"), refusals + 1);
  game.Wait(1);
  EXPECT_EQ(locked.node->LocalRotation(), kNoRotation);
  EXPECT_FALSE(FindWidget("Spin"));
}

TEST_F(WheelJourney, AGameKilledInMidSpinOrAsItEndsHasTheDrawnPrizeOnceAndNoSecondSpin) {
  for (const bool midSpin : {true, false}) {
    SCOPED_TRACE(midSpin ? "killed as the spin starts" : "killed as it ends");
    options.record = {"coin=0", "hammer=0", "swap=0", "refresh=0", "winCount=7"};
    Driver& game = Start();
    OpenWheel();
    // The data folder as the first save from here on leaves it.
    std::optional<FirstSave> kill;
    if (midSpin) kill.emplace();
    Tap(game, "Spin");
    game.Wait(6);
    // Armed only now, it keeps the first save after the sixth second instead of the first one
    // after the tap.
    if (!midSpin) kill.emplace();
    game.Wait(5);
    auto [picture, amount] = PrizeAtPointer();
    std::erase(amount, ',');
    const int prize = std::stoi(amount);
    ASSERT_EQ(Owned(picture), prize) << picture;

    game.Options().application.launch.dataFolder = kill->Path();
    game.CrashAndRestart();
    game.Settle();
    EXPECT_EQ(Owned(picture), prize) << picture;
    // A game killed in mid-spin has the prize in its balance but has not shown it, so only that
    // restart offers the claim, which must pay nothing more.
    EXPECT_EQ(static_cast<bool>(FindWidget("Tap to claim")), midSpin);
    if (FindWidget("Tap to claim")) TapAndSettle("Claim");
    EXPECT_TRUE(FindWidget("0/10"));

    game.CrashAndRestart();
    game.Settle();
    EXPECT_EQ(Owned(picture), prize) << picture;
    EXPECT_FALSE(FindWidget("Tap to claim"));
    OpenWheel();
    EXPECT_FALSE(FindWidget("Spin"));
    EXPECT_TRUE(FindWidget("WIN 10 LEVEL TO SPIN THE WHEEL"));
    driver.reset();
  }
}

}  // namespace
}  // namespace zantrix
