#include <array>

#include "drive/gestures.h"
#include "drive/widgets.h"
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
    const Node* top = std::ranges::max(wheel.Find("Pieces")->Children(), {},
                                       [](const Node* slice) { return slice->Find("Icon")->Position().y; });
    return {top->GetInChildren<Image>()->GetSprite().ToText(), top->GetInChildren<Text>()->GetText()};
  }

  static int Owned(std::string_view picture) {
    if (picture.ends_with("hammer")) return Database::HammerAmount();
    if (picture.ends_with("swap")) return Database::SwapAmount();
    return picture.ends_with("refresh") ? Database::RefreshAmount() : Database::Coin();
  }
};

TEST_F(WheelJourney, EachSpinPaysTheSliceThatItStopsOnAndRaisesTheTarget) {
  Driver& game = Start();
  for (const int nextTarget : {10, 15, 20, 20, 20, 20}) {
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

TEST_F(WheelJourney, ASpinThatIsCutShortIsStillDue) {
  options.record = {"coin=0"};
  Driver& game = Start();
  Database::SetWinCount(7);
  OpenWheel();
  Tap(game, "Spin");
  game.Wait(7.5f);
  game.Restart();
  game.Settle();

  EXPECT_TRUE(FindWidget("5/5"));
  EXPECT_EQ(Database::Coin(), 0);
  OpenWheel();
  EXPECT_TRUE(FindWidget("Spin"));
}

using WheelWins = LevelTest;

TEST_F(WheelWins, TheWinThatEarnsASpinOffersItOnTheWinPopup) {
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

  EXPECT_EQ(wins[0], 0);
  EXPECT_NEAR(wins[1], 1000, 100);
  EXPECT_NEAR(wins[3], 2000, 100);
}

TEST_F(WheelJourney, AGameKilledAsASpinEndsHasItsPrizeOrCanSpinAgain) {
  Driver& game = Start();
  Database::SetWinCount(WheelData::TargetWheel());
  const auto wealth = [] {
    return std::array{Database::Coin(), Database::HammerAmount(), Database::SwapAmount(), Database::RefreshAmount()};
  };
  const auto before = wealth();
  OpenWheel();
  Tap(game, "Spin");
  game.Wait(6);
  const FirstSave kill;
  game.Wait(5);

  game.Options().application.launch.dataFolder = kill.Path();
  game.CrashAndRestart();
  game.Settle();
  EXPECT_EQ(WheelData::CanSpin(), wealth() == before);
  driver.reset();
}

}  // namespace
}  // namespace zantrix
