#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "board/cells/covered_tiles.h"
#include "board/level_manager.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "level/score/target_bar.h"
#include "player/database.h"
#include "support/killed_game.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

constexpr int kAllUnlocked = 9;

/// What the player sees of a level in progress and holds for it.
struct Held {
  std::string stacks;
  /// The layers left of each cell's cover, or 0.
  std::vector<int> covers;
  std::vector<HexColors> tray;
  int score = 0;
  std::vector<int> powerUps;

  bool operator==(const Held&) const = default;
  friend void PrintTo(const Held& held, std::ostream* out) {
    *out << held.stacks << " covers " << testing::PrintToString(held.covers) << " score " << held.score << " power-ups "
         << testing::PrintToString(held.powerUps) << " tray " << testing::PrintToString(held.tray);
  }
};

class KilledBoard : public LevelTest {
 protected:
  Held Now() {
    Held held{.stacks = Stacks(), .score = TargetBar::CurrentScore()};
    for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
      const auto cover = cell.As<CoveredTileEntity>();
      held.covers.push_back(cover ? cover->Layers() : 0);
    }
    for (int slot = 0; slot < 3; ++slot) held.tray.push_back(ColorsOf(Slot(slot).Entities()));
    held.powerUps = {Database::HammerAmount(), Database::SwapAmount(), Database::RefreshAmount()};
    return held;
  }
};

// A game killed with no pause before it, once a move has settled or a power-up has done its work, takes up that board
// at the next start, with the power-ups that it cost spent.
TEST_F(KilledBoard, TakesUpTheLastMoveAndItsPowerUps) {
  const auto hammer = [](int cell) {
    return [cell](Driver& driver) {
      Tap(driver, "Hammer");
      driver.Wait(0.7f);
      TapAt(driver, StackPoint(cell));
    };
  };
  const std::pair<const char*, std::function<void(Driver&)>> moves[] = {
      {"drop", [](Driver& driver) { Drop(driver, 0, 5); }},
      {"merging drop", [](Driver& driver) { Drop(driver, 1, 4); }},
      {"hammer", hammer(3)},
      // A cover gives up one layer to the blow, and keeps the pieces under it.
      {"hammer on glass", hammer(2)},
      {"hammer on a roof", hammer(6)},
      {"swap",
       [](Driver& driver) {
         Tap(driver, "Swap");
         driver.Wait(0.7f);
         Drag(driver, CellPoint(3), CellPoint(5));
       }},
      {"refresh", [](Driver& driver) { Tap(driver, "Refresh"); }},
  };
  for (const auto& [name, move] : moves) {
    SCOPED_TRACE(name);
    Play(Flower("0: {stack: R6}, 1: {stack: B2}, 2: {glass: 2, stack: V3}, 3: {stack: Y3G2}, 6: {roof: 2, stack: C2}"),
         kAllUnlocked);
    Deal({"Y2", "B3", "G"});
    Database::SetHammerAmount(2);
    const Held before = Now();
    move(*driver);
    driver->Wait(2);
    driver->Settle();
    const Held played = Now();
    ASSERT_NE(played, before) << "the move changed nothing";

    driver->CrashAndRestart();
    GoToLevel(*driver, kAllUnlocked);
    driver->Settle();
    EXPECT_EQ(Now(), played);
    Manager().Clear();
  }
}

// A drop cut short by a kill settles at the next start as it would have in play: its run begins at the cell that the
// stack landed on, which its neighbours pour into, and not at the lowest cell that would pour.
TEST_F(KilledBoard, RunsADropCutShortFromTheCellThatItLandedOn) {
  const auto drop = [this] {
    Play(Flower("0: {stack: R2}, 6: {stack: B}"), kAllUnlocked);
    Deal({"R", "B", "G"});
    Drop(*driver, 0, 3);
  };
  drop();
  driver->Settle();
  const std::string played = Stacks();
  ASSERT_EQ(played, "- - - R3 - - B");
  Manager().Clear();
  for (const int frames : {1, 12, 24}) {
    SCOPED_TRACE(testing::Message() << "killed after " << frames << " frames");
    drop();
    driver->Step(frames);
    driver->CrashAndRestart();
    GoToLevel(*driver, kAllUnlocked);
    driver->Settle();
    EXPECT_EQ(Stacks(), played);
    Manager().Clear();
  }
}

// The moves saved before a loss are no level in progress once the loss is paid for: by a game killed on its lose
// screen, at its next start, or by leaving for home, even when the game is closed on the way there.
TEST_F(KilledBoard, BeginsALostLevelAfresh) {
  const std::pair<const char*, std::function<void(Driver&)>> ends[] = {
      {"killed on the lose screen", [](Driver& driver) { driver.CrashAndRestart(); }},
      {"closed on the way home",
       [](Driver& driver) {
         Tap(driver, "Home");
         driver.Step(2);
         driver.Restart();
       }},
  };
  for (const auto& [end, leave] : ends) {
    SCOPED_TRACE(end);
    Play(Flower("0: {stack: R}, 1: {stack: B}, 2: {stack: G}, 4: {stack: Y}, 5: {stack: V}"), kAllUnlocked);
    const std::string fresh = Stacks();
    Place("C", 6);
    Place("O", 3);
    ASSERT_TRUE(Database::PendingLoss());

    leave(*driver);
    driver->Settle();
    ASSERT_FALSE(Database::PendingLoss()) << "the loss is charged";
    GoToLevel(*driver, kAllUnlocked);
    driver->Settle();
    EXPECT_EQ(Stacks(), fresh);
  }
}

int StacksOn(const engine::Json& level) {
  return static_cast<int>(
      std::ranges::count_if(level["cells"], [](const engine::Json& cell) { return !cell["stack"].empty(); }));
}

// A revive that is paid for is kept by a game killed as its popup goes, before the bombs fly: the next start takes up
// the board without the bombs' stacks, and owes no life.
TEST(KilledRevive, KeepsARevivePaidForAsItsPopupGoes) {
  const std::vector<std::string> options = OnMonday("2002");
  TemporaryFolder folder;
  engine::Json lost;
  engine::Json coins;
  {
    std::vector<std::string> player = options;
    player.insert(player.end(), {"--record", "level=100", "--record", "coin=1000"});
    DrivenGame game(folder.Path(), player);
    for (const char* command : {"settle", "tap PLAY", "settle", "autoplay", "settle"}) game.Run(command);
    lost = game.State()["level"];
    game.Run("tap ReviveByCoins");
    coins = game.State()["record"]["gameData"]["coin"];
    ASSERT_LT(coins, 1000) << "the revive is paid for";
    game.Kill();
  }
  DrivenGame game(folder.Path(), options);
  for (const char* command : {"settle", "tap PLAY", "settle"}) game.Run(command);
  const engine::Json state = game.State();
  EXPECT_EQ(state["scene"], "InGame");
  EXPECT_EQ(state["record"]["gameData"]["coin"], coins);
  EXPECT_EQ(state["record"]["gameData"]["heartData"]["heartCount"], 5);
  EXPECT_EQ(state["level"]["score"], lost["score"]);
  EXPECT_EQ(StacksOn(state["level"]), StacksOn(lost) - 3);
  game.Quit();
}

}  // namespace
}  // namespace zantrix
