/*
 * Lets the automatic player finish small levels through the same command interface that outside
 * tools use, and checks its report, the popup left on the screen and the saved progress.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "drive/gestures.h"
#include "framework/popups/popup.h"
#include "player/database.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using Bot = LevelTest;
using Names = std::vector<std::string>;

TEST_F(Bot, PlaysOnThroughAnExplanationAndReportsAWin) {
  // Switches the explanation back on, so that the player has to get past it first.
  cellsExplained = false;
  Play(Flower("0: {wood: 1}", "target: 30\ngoals: {wood: 1}\npieces: [5, 5]"));
  const Json answer = RunCommand(*driver, "autoplay");
  // Each piece brings 5 towards the target of 30, hence six moves.
  EXPECT_EQ(answer, (Json{{"ok", true}, {"result", "won"}, {"moves", 6}}));
  driver->Settle();
  EXPECT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
  EXPECT_EQ(Database::Level(), 3);
}

TEST_F(Bot, ReportsALossAndLeavesItsPopupAlone) {
  Play(Flower("0: {stack: R}, 1: {stack: G}, 2: {stack: B}, 3: {ad: true}, 4: {stack: Y}, 5: {stack: R}"));
  EXPECT_EQ(RunCommand(*driver, "autoplay"), (Json{{"ok", true}, {"result", "lost"}, {"moves", 1}}));
  // The level is lost already, so a second run makes no move and must not close the popup.
  EXPECT_EQ(RunCommand(*driver, "autoplay"), (Json{{"ok", true}, {"result", "lost"}, {"moves", 0}}));
  EXPECT_EQ(PopUp::ShownNames(), Names{"LosePopUp"});
}

}  // namespace
}  // namespace zantrix
