/*
 * Pins down when the driver takes the game to be at rest, how autoplay answers once a level is
 * won, and which hosts a driver sends the game to. The `Settle` tests start something that takes
 * many frames, settle, and then look at what a player could tap. `Settle` and `Autoplay` are other
 * names for the level fixture, which gives each group its own suite name.
 */
#include <nlohmann/json.hpp>

#include "board/view/game_view_manager.h"
#include "drive/board.h"
#include "drive/commands.h"
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "framework/popups/popup.h"
#include "level/power_ups/power_up_manager.h"
#include "meta/daily_tasks/task_progress.h"
#include "meta/rewards/reward_display_utility.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using Settle = LevelTest;

TEST_F(Settle, WaitsUntilTheRewardPopupHasRevealedItsGifts) {
  Driver& game = Start();
  RewardDisplayUtility::Show(MakeGifts(CoinGift(100), HammerGift(2)));
  // Goes through the text command instead of `Driver::Settle`, so that the command's reply is
  // covered too.
  EXPECT_EQ(RunCommand(game, "settle"), (Json{{"ok", true}}));

  const std::optional<Widget> claim = FindWidget("Claim");
  // Stops the test here when the button is missing, since the next line dereferences the optional.
  ASSERT_TRUE(claim);
  EXPECT_TRUE(claim->tappable);
  EXPECT_TRUE(FindWidget("Tap to claim"));
}

TEST_F(Settle, WaitsUntilTheDailyTasksHaveExplainedThemselves) {
  Driver& game = Start();
  Tap(game, "Tasks");
  game.Settle();

  EXPECT_EQ(PopUp::ShownNames().back(), "DailyTaskTutorialPopup");
  EXPECT_TRUE(FindWidget("Back")->tappable);
}

TEST_F(Settle, WaitsUntilTheDailyTasksHaveCollectedTheirStarsAndOpenedTheChest) {
  Driver& game = Start();
  // With this set, the gifts of the chest end up on top instead of the tutorial that the test
  // above meets.
  Preferences::SetInt("IsFirstTimeOpenDailyTask", 1);
  // The progress has to be stored before the tap, so that there is something to collect when the
  // tasks open.
  for (int won = 0; won < 3; ++won) PlayerDailyTaskDataManager::SaveStreakWin();
  PlayerDailyTaskDataManager::SaveItem(1, ItemType::Hammer);
  Tap(game, "Tasks");
  game.Settle();

  EXPECT_EQ(PopUp::ShownNames().back(), "GiftPackageDisplay");
  EXPECT_TRUE(FindWidget("Claim")->tappable);
}

// A power-up at work, the camera turning back from it and the level's interface sliding in are the game's own doing:
// only after them is the board the player's again.
TEST_F(Settle, WaitsUntilAPowerUpHasDoneItsWorkAndBeenPutAway) {
  struct Case {
    std::string_view powerUp;
    std::function<void(Driver&)> use;
  };
  // Digits that the legend leaves out become plain cells, so 2, 4 and 6 start empty.
  Play(Flower("0: {stack: R6}, 1: {stack: B2}, 3: {stack: Y3}, 5: {stack: G4}"), 9);
  // The cases share one board and build on each other: the hammer empties cell 3, the swap
  // exchanges R6 in cell 0 with G4 in cell 5, and the cancelled hammer must change nothing. B2 in
  // cell 1 is never touched.
  for (const Case& test : {
           Case{"Hammer", [](Driver& game) { TapAt(game, CellPoint(3)); }},
           Case{"Swap", [](Driver& game) { Drag(game, CellPoint(0), CellPoint(5)); }},
           Case{"Hammer", [](Driver& game) { Tap(game, "Cancel"); }},
       }) {
    SCOPED_TRACE(test.powerUp);
    Tap(*driver, test.powerUp);
    // Lets the power-up come forward before it is used or cancelled.
    driver->Wait(0.7f);
    test.use(*driver);
    driver->Settle();

    // Three separate signs that the power-up is over: none is current, its input node is inactive
    // and the camera is level again.
    EXPECT_FALSE(PowerUpManager::Instance()->Current());
    EXPECT_FALSE(PowerUpManager::Instance()->Inputs().GetNode().ActiveSelf());
    EXPECT_EQ(Manager().GetGameViewManager()->Tilt(), 0);
    const std::optional<Widget> pause = FindWidget("Pause");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->tappable);
  }
  EXPECT_EQ(Stacks(), "G4 B2 - - - R6 -") << "the hammer clears, the swap exchanges";
}

using Autoplay = LevelTest;

// The low target lets the first autoplay win. The second has to answer with an error and leave the
// win pop-up as the only one shown.
TEST_F(Autoplay, RefusesALevelThatIsAlreadyWon) {
  Play(Flower("0: {stack: R2}", "target: 10"));
  EXPECT_EQ(RunCommand(*driver, "autoplay")["result"], "won");
  driver->Settle();

  EXPECT_EQ(RunCommand(*driver, "autoplay"),
            (Json{{"ok", false}, {"error", "no level is in play: the one on the board is won"}}));
  EXPECT_EQ(PopUp::ShownNames(), std::vector<std::string>{"WinPopUp"});
}

// On the virtual clock whatever listens at the game's usual hosts would answer at a frame set by the load of the
// machine, so the driver sends the game to hosts where nothing listens, unless the settings name them or frames take
// real time.
TEST(DriverHosts, AreOnlyThoseNamedUnlessFramesTakeRealTime) {
  struct Case {
    bool realtime;
    std::vector<std::string> settings;
    int serverPort;
    std::string configUrl;
  };
  const std::string usual = "http://127.0.0.1:11116";
  // The first case names nothing and gets port 9 throughout. The second names two of the four
  // settings and keeps those. The third runs in real time and keeps the usual hosts.
  for (const Case& test : {
           Case{false, {}, 9, "http://127.0.0.1:9"},
           Case{false, {"server.port=4000", "config.url=http://127.0.0.1:4001"}, 4000, "http://127.0.0.1:4001"},
           Case{true, {}, 11116, usual},
       }) {
    SCOPED_TRACE(testing::PrintToString(test.settings) + (test.realtime ? " in real time" : ""));
    const Driver driver(
        {.application = {.settings = test.settings, .seed = 1}, .realtime = test.realtime, .firstScene = ""});
    EXPECT_EQ(Settings::Integer("server.port"), test.serverPort);
    EXPECT_EQ(Settings::Text("config.url"), test.configUrl);
    // No case names these two, so in the second one they still go to port 9: naming some hosts
    // does not spare the others.
    EXPECT_EQ(Settings::Text("analytics.url"), test.realtime ? usual : "http://127.0.0.1:9");
    EXPECT_EQ(Settings::Text("translator.url"), test.realtime ? usual : "http://127.0.0.1:9");
  }
}

}  // namespace
}  // namespace zantrix
