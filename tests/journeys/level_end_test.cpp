/*
 * Plays levels through a scripted driver and checks what a win, a loss, a revive, a retry or an
 * exit shows, pays, costs and leaves on record. Boards are written as text with cell 3 in the
 * middle, and a dealt stack dropped there decides the level: C10 reaches a target of 10, while C2
 * fills the last free cell. A test that needs a starting record sets `options.record` before its
 * first `Play`. From then on it taps widgets by name and compares the popups, the board and
 * `Database`. Tests about saving restart the game in between, or look at the folder left by the
 * first save of an action.
 */
#include "board/sources/level_cache_supervisor.h"
#include "drive/board.h"
#include "drive/gestures.h"
#include "drive/monkey.h"
#include "drive/videos.h"
#include "drive/widgets.h"
#include "engine/core/scenes.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "engine/device/vendor.h"
#include "framework/popups/popup.h"
#include "framework/widgets/block_ui.h"
#include "level/end/way_out.h"
#include "level/end/win_lose_manager.h"
#include "level/start/start_level_event.h"
#include "meta/daily_tasks/task_conditions.h"
#include "meta/lives/heart_system.h"
#include "platform/store.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sandbox/sandbox_app_analytics.h"
#include "sandbox/sandbox_attribution.h"
#include "support/analytics.h"
#include "support/first_save.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using Names = std::vector<std::string>;

/// Six stacks around a free middle, none of which a black stack matches.
constexpr auto kRing = "0: {stack: R2}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}, 6: {stack: G2}";

// Win and Lose stop with the result popup open, so that a test goes on by tapping its buttons. An
// ASSERT that fails in one of these helpers ends the helper, not the test that called it.
class LevelEnd : public LevelTest {
 protected:
  // The ten C pieces meet the target of 10 by themselves, since they match none of the stacks
  // around them. Winning the default level 2 leaves the record at level 3.
  void Win(int number = 2) {
    Play(Flower(kRing, "target: 10"), number);
    Place("C10", 3);
    ASSERT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
  }

  // C2 lands in the middle, matches no neighbour and leaves no free cell, which loses the level. A
  // legend passed in must therefore leave cell 3 as the one free cell.
  void Lose(std::string_view legend = kRing) {
    Play(Flower(legend));
    Place("C2", 3);
    ASSERT_EQ(PopUp::ShownNames(), Names{"LosePopUp"});
  }

  /// Returns just after the blow.
  void Hammer(int cell) {
    Tap(*driver, "Hammer");
    driver->Wait(0.7f);
    TapAt(*driver, StackPoint(cell));
    driver->Wait(1);
  }

  /// Taps a button, and at once whatever is then in the place of a second one.
  void TapBoth(std::string_view first, std::string_view second) {
    // The centre is taken before the first tap, because that tap may hide or move the second
    // widget. `value()` throws if the second widget is not on screen at the start. Passing the
    // same name twice makes a double tap.
    const Vec2 place = FindWidget(second).value().rect.Center();
    Tap(*driver, first);
    TapAt(*driver, place);
    driver->Settle();
  }

  /// Runs `act` and is killed at the first save of the record that it makes, then starts on what the kill left, and
  /// checks it with `check`.
  void KillAtFirstSave(const std::function<void()>& act, const std::function<void()>& check) {
    // Must exist before `act` runs, so that the save it catches is one that `act` makes. Saves
    // made earlier by the test are left out.
    const FirstSave kill;
    // Nothing stops `act` half way: it runs to its end, and the kill is played afterwards by
    // starting the game on the folder that `kill` holds.
    act();
    // The game goes on in its own folder afterwards, never in the player's.
    const std::filesystem::path own = driver->Options().application.launch.dataFolder;
    // The folder is switched before the restart, so that the new run starts on the record as the
    // first save left it, without what `act` saved later.
    driver->Options().application.launch.dataFolder = kill.Path();
    driver->CrashAndRestart();
    driver->Settle();
    check();
    // Back to the game's own folder, where `act` went through to its end, so that a test can play
    // on from there. An ASSERT that fails in `check` leaves just the lambda, so these lines still
    // run.
    driver->Options().application.launch.dataFolder = own;
    driver->CrashAndRestart();
  }

  static int Lives() { return Database::HeartData().heartCount; }
  // Counts the cells of the current board that are available, so a level has to be loaded. A cell
  // under wood or one still locked does not count as free, which the revive tests rely on.
  static int FreeCells() {
    return std::ranges::count_if(LevelManager::CurrentBoard()->TileEntities(), &TileEntity::Available);
  }
};

TEST_F(LevelEnd, AWinPaysOnceAndLeadsToTheNextLevel) {
  options.record = {"coin=0"};
  Win();
  EXPECT_EQ(Database::Level(), 3);
  // A win at this level pays 20 coins, and the record started at 0.
  EXPECT_EQ(Database::Coin(), 20);

  int starts = 0;
  // Subscribed after the first level has started, so the count covers just the start that the
  // double tap on Next causes. A second tap that got through would give 2 starts or level 4.
  StartLevelEvent::OnCompleteEvents.Subscribe(Owner::App(), [&] { ++starts; });
  TapBoth("Next", "Next");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 3);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(PopUp::ShownNames(), Names{});

  // The popup is hidden this time when the rewards are looked up in it.
  Place("C10", 3);
  EXPECT_EQ(Database::Coin(), 40);
  AwaitVideo(*driver);
  WatchVideo(*driver, "ExtraCoins");
  driver->Settle();
  // The second win brought 20 to 40. The video triples that win's 20 to 60 by adding 40 more,
  // which gives 80 and not three times the whole purse.
  EXPECT_EQ(Database::Coin(), 80);
  // Watching the video leads on to level 4 by itself, without a tap on Next.
  EXPECT_EQ(Manager().CurrentLevelIndex(), 4);
  EXPECT_EQ(Lives(), 5);
}

// A kill at any instant of a win leaves all that it pays: the next level, the coins, the savings, the wheel's count
// and the tasks' streak are one save, and so is the video that triples the coins.
TEST_F(LevelEnd, AWinIsSavedWhole) {
  Win();
  AwaitVideo(*driver);
  // Read after the win has paid its 20, so the video accounts for the 40 on top.
  const int won = Database::Coin();
  KillAtFirstSave([&] { WatchVideo(*driver, "ExtraCoins"); }, [won] { EXPECT_EQ(Database::Coin(), won + 40); });

  Play(Flower(kRing, "target: 10"), 3);
  Deal({"C10"});
  // These starting values are read once the stack is dealt but before it is dropped, so the
  // differences checked below belong to the win alone.
  const int coins = Database::Coin(), savings = Database::PlayerPiggyBankData().storedCoin;
  const int wins = Database::WinCount();
  const std::size_t streak = Database::PlayerDailyTaskData().resultStreak.size();
  // The drop comes before the kill is armed, and the level is judged while the game settles. That
  // makes the first save caught the one that ends the level, not one made by the drop call.
  Drop(*driver, 0, 3);
  KillAtFirstSave([&] { driver->Settle(); },
                  [=] {
                    EXPECT_EQ(Database::Level(), 4);
                    EXPECT_EQ(Database::Coin(), coins + 20);
                    EXPECT_EQ(Database::PlayerPiggyBankData().storedCoin, savings + 150);
                    EXPECT_EQ(Database::WinCount(), wins + 1);
                    const std::vector<int>& results = Database::PlayerDailyTaskData().resultStreak;
                    // An ASSERT, because `back()` on an empty vector is undefined.
                    ASSERT_EQ(results.size(), streak + 1);
                    EXPECT_EQ(results.back(), kResultWon);
                  });
}

// NEXT and RETRY load their level within the save that ends the level before it: the journal is folded once that save
// has committed, so that the file alone holds the record as the level loaded, and a player who goes on from level to
// level never meets the fold in play.
TEST_F(LevelEnd, NextAndRetryFoldTheJournalAsTheLevelLoads) {
  // Copies the database file without its journal and opens the copy as a store of its own. A
  // record still partly in the journal would read differently there from the one in the running
  // game. The temporary store is destroyed at the end of the return expression, before `copy` goes
  // out of scope.
  const auto fileAloneHoldsTheRecord = [] {
    const TemporaryFolder copy;
    std::filesystem::copy_file(DataFolder::Path() / "store.db", copy.Path() / "store.db");
    return platform::Store(copy.Path() / "store.db").Get<std::string>(UserDataManager::keyClientData) ==
           KeyValueStore::Get(UserDataManager::keyClientData);
  };
  Win();
  TapBoth("Next", "Next");
  ASSERT_EQ(Manager().CurrentLevelIndex(), 3);
  EXPECT_TRUE(fileAloneHoldsTheRecord()) << "NEXT";

  // Plays level 2 again from a new board, so Retry has to come back to level 2, whatever the win
  // before it did.
  Lose();
  TapAndSettle("Retry");
  ASSERT_EQ(Manager().CurrentLevelIndex(), 2);
  EXPECT_TRUE(fileAloneHoldsTheRecord()) << "RETRY";
}

TEST_F(LevelEnd, NextNeedNotWaitForTheCoinsToLand) {
  options.record = {"coin=700"};
  Play(Flower(kRing, "target: 10"));
  Deal({"C10"});
  Drop(*driver, 0, 3);
  // Waits for the button instead of settling, since settling would let the coins finish their
  // flight. The lambda tests that the widget exists before it reads `tappable`.
  ASSERT_TRUE(driver->WaitUntil([] { return FindWidget("Next") && FindWidget("Next")->tappable; }, 10));
  // Proves that the coins are still on their way: with 700 + 20 already on the counter, the tap
  // below would show nothing.
  ASSERT_FALSE(FindWidget("720"));
  TapAndSettle("Next");
  EXPECT_EQ(Manager().CurrentLevelIndex(), 3);
  // The new level shows the full sum, though its popup was left before the counter got there.
  EXPECT_TRUE(FindWidget("720"));
}

TEST_F(LevelEnd, AHammerBlowThatMeetsTheLastGoalWins) {
  // One C10 beside `wood: 2` reaches the score but not the goal, as
  // TheScoreAloneDoesNotWinWhileAGoalIsOpen shows. The blow is what closes the goal, so the win
  // has to be judged after a hammer as well as after a move.
  Play(Flower("0: {wood: 2}", "target: 10\ngoals: {wood: 1}"), 4);
  Place("C10", 3);
  Hammer(0);
  driver->Settle();
  EXPECT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
  EXPECT_FALSE(FindWidget("Pause"));
  EXPECT_EQ(Database::HammerAmount(), 1);
}

TEST_F(LevelEnd, AHammerBlowWinsEvenIfItLeavesRoofsOnTheCell) {
  // The goal asks for 2 of the 3 roofs. The C10 takes one and the blow has to count the second,
  // though the cell is not yet clear.
  Play(Flower("0: {roof: 3, stack: R2}", "target: 10\ngoals: {roof: 2}"), 4);
  Place("C10", 3);
  Hammer(0);
  driver->Settle();
  EXPECT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
}

TEST_F(LevelEnd, ACellWhoseHammeredStackIsStillGoingIsNotFull) {
  // The stack in cell 0 has 54 pieces, six runs of nine, so that its removal is still going on
  // when the next stack lands.
  Play(Flower(
           "0: {stack: R9G9B9R9G9B9}, 1: {stack: G2}, 2: {stack: Y2}, 4: {stack: V2}, 5: {stack: R2}, 6: {stack: G2}"),
       4);
  Deal({"C2"});
  Hammer(0);
  driver->Wait(0.5f);
  // This fills the last free cell about 1.5 seconds after the blow. Judged by its stacks alone the
  // board would be full and lost.
  Drop(*driver, 0, 3);
  // Makes sure that the moment under test was hit: cell 0 must still be locked right after the
  // drop.
  ASSERT_TRUE(Cell(0).IsLock());
  driver->Wait(3);
  driver->Settle();
  // Cells are listed from 0 to 6 with "-" for one without a stack. Cell 0 has emptied and the C2
  // stays in cell 3.
  EXPECT_EQ(Stacks(), "- G2 Y2 C2 V2 R2 G2");
  EXPECT_EQ(PopUp::ShownNames(), Names{});
}

TEST_F(LevelEnd, AVideoClosedEarlyPaysNothingAndLeavesTheWayOn) {
  options.record = {"coin=0"};
  Win();
  AwaitVideo(*driver);
  Tap(*driver, "ExtraCoins");
  driver->Wait(1);
  Tap(*driver, "Close ad");
  driver->Wait(1);
  TapAndSettle("Next");
  // The win's 20 coins stay, and the 40 that a full video adds are missing.
  EXPECT_EQ(Database::Coin(), 20);
  EXPECT_EQ(Manager().CurrentLevelIndex(), 3);
}

TEST_F(LevelEnd, AMilestoneIsAttributedToTheLevelThatWasWon) {
  // The record moves on to 11 with this win, while the event has to name level 10.
  Win(10);
  const auto& events = Vendor<platform::IAttribution>::Get<SandboxAttribution>().events;
  EXPECT_EQ(std::ranges::count(events, "level_10_unlock", &SandboxAttribution::SentEvent::name), 1);
}

/// The value of one parameter of each "level_complete", oldest first.
std::vector<std::string> LevelReports(std::string_view parameter) {
  std::vector<std::string> values;
  for (const auto& event : Vendor<platform::IAppAnalytics>::Get<SandboxAppAnalytics>().events) {
    if (event.name != "level_complete") continue;
    for (const auto& [name, value] : event.parameters) {
      // Values are read as text, so numbers are compared in that form, and `std::get` throws if a
      // parameter holds another type. An event without the parameter adds nothing, which is why
      // callers check the size before they index.
      if (name == parameter) values.push_back(std::get<std::string>(value));
    }
  }
  return values;
}

TEST_F(LevelEnd, TheFirstLevelIsReportedAsTheTutorialWithTheTimeItTook) {
  Play(Flower(kRing, "target: 10"), 1);
  driver->Wait(30);
  Place("C10", 3);
  EXPECT_EQ(LevelReports("level"), Names{"1"});
  ASSERT_EQ(LevelReports("timeplayed").size(), 1);
  // From the start of its preview.
  EXPECT_THAT(std::stoi(LevelReports("timeplayed")[0]), testing::AllOf(testing::Ge(32), testing::Le(36)));

  const auto& events = Vendor<platform::IAttribution>::Get<SandboxAttribution>().events;
  const auto sent = [&](std::string_view name) {
    return std::ranges::count(events, name, &SandboxAttribution::SentEvent::name);
  };
  EXPECT_EQ(sent("af_tutorial_completion"), 1);
  EXPECT_EQ(sent("af_level_achieved"), 1);
  // Level 1 sends the tutorial event in place of an unlock event of its own.
  EXPECT_EQ(sent("level_1_unlock"), 0);
  const std::vector<Json> funnel = Logs("v_sdk_funnel_data");
  EXPECT_TRUE(std::ranges::any_of(
      funnel, [](const Json& log) { return log["funnelName$"] == "lv_funnel" && log["action"] == "play_lv_tut"; }));
}

TEST_F(LevelEnd, AClockSetBackDuringALevelReportsNoNegativeTime) {
  Play(Flower(kRing, "target: 10"));
  // Taken straight from the calendar, the time played would come out near minus 3600 seconds.
  Calendar::Skip(-std::chrono::hours(1));
  Place("C10", 3);
  ASSERT_EQ(LevelReports("timeplayed").size(), 1);
  EXPECT_GE(std::stoi(LevelReports("timeplayed")[0]), 0);
}

TEST_F(LevelEnd, AWinJudgedTwiceRaisesTheLevelOnce) {
  Win();
  int wins = 0;
  // Subscribed after the first win, so the 1 expected below is the second judgement.
  WinLoseManager::OnWin.Subscribe(Owner::App(), [&] { ++wins; });
  WinLoseManager::Instance()->Judge();
  driver->Settle();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Database::Level(), 3);
  // Both judgements are reported, the second under the level already raised to 3, yet the record
  // stays at 3 and does not go to 4. The parentheses keep the macro from splitting the list at its
  // comma.
  EXPECT_EQ(LevelReports("level"), (Names{"2", "3"}));
  EXPECT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
}

TEST_F(LevelEnd, AWonLevelIsNotKeptAsInProgress) {
  Play(Flower(kRing, "target: 10"));
  // Writes a save by hand, so that there is one for the win to remove. Without it the checks after
  // the restart would pass even if a win removed nothing.
  Manager().Save();
  Place("C10", 3);
  ASSERT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
  // Quitting on the win popup, as players do.
  driver->Restart();
  EXPECT_FALSE(LevelCacheSupervisor::HasSave()) << "a later level could be started without a life";
  EXPECT_FALSE(Preferences::GetBytes("key_config_0.0.1_app_" + Device::AppVersion() + "_level_2"));
}

TEST_F(LevelEnd, EachLossIsReportedWithTheLossesBeforeIt) {
  Lose();
  for (int again = 0; again < 2; ++again) WinLoseManager::Instance()->Judge();
  // The count sent is the one before the loss is added: three losses send 0, 1 and 2, and leave 3
  // stored.
  EXPECT_EQ(LevelReports("failcount"), (Names{"0", "1", "2"}));
  EXPECT_EQ(Preferences::GetInt("fail_count_2"), 3);
}

TEST_F(LevelEnd, TheScoreAloneDoesNotWinWhileAGoalIsOpen) {
  Play(Flower("0: {wood: 2}", "target: 10\ngoals: {wood: 1}"));
  EXPECT_EQ(FindWidget("Left").value().text, "1");
  Place("C10", 3);
  EXPECT_EQ(PopUp::ShownNames(), Names{});
  // The first C10 has cleared itself and left the middle free, so the same move can be made again.
  // It gives the wood its second hit and closes the goal.
  Place("C10", 3);
  EXPECT_EQ(PopUp::ShownNames(), Names{"WinPopUp"});
}

TEST_F(LevelEnd, CountersShowWhatIsLeftOnceTheFlightsHaveLanded) {
  // The target of 1000 is far out of reach, so the level stays open and its counter can be read.
  // One C10 takes one roof: 3 - 1 = 2.
  Play(Flower("0: {roof: 3, stack: R1}", "target: 1000\ngoals: {roof: 3}"));
  Place("C10", 3);
  driver->Wait(2);
  EXPECT_EQ(FindWidget("Left").value().text, "2");
}

TEST_F(LevelEnd, EveryKindOfGoalFliesToItsCounterAndIsTicked) {
  Play(kEveryKindOfCell);
  // Takes the signal by value, so that one lambda can fill in the cell for each signal type. The
  // signals are sent directly, without clearing real cells, and their numbers have to cover the
  // goals of `kEveryKindOfCell`.
  const auto raise = [](auto signal, int times) {
    signal.tileEntity = Cell(0);
    for (int i = 0; i < times; ++i) MessageBus::Broadcast(signal);
  };
  raise(GemSignal{}, 2);
  raise(RoofSignal{}, 2);
  raise(GlassSignal{}, 1);
  raise(LockChainSignal{}, 1);
  raise(WoodSignal{}, 1);
  // A counter is still open right after the signals, because it changes when a flight lands and
  // not when the goal is counted.
  EXPECT_TRUE(FindWidget("Left"));
  driver->Wait(3);
  EXPECT_FALSE(FindWidget("Left"));
}

TEST_F(LevelEnd, ACellThatIsOpeningSavesAFullBoard) {
  Play(Flower("0: {point: 10}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}, 6: {stack: G2}"));
  // The ten C pieces clear and score 10, just what cell 0 needs to open, while the V1 left behind
  // fills the middle. For a moment no cell is free, and that must not count as a loss.
  Place("V1C10", 3);
  EXPECT_EQ(PopUp::ShownNames(), Names{});
  driver->Wait(3);
  EXPECT_EQ(FreeCells(), 1);
}

TEST_F(LevelEnd, CoinsReviveOnceAndCostNoLife) {
  options.record = {"coin=2500"};
  Lose();
  TapBoth("ReviveByCoins", "ReviveByCoins");
  // One revive costs 1000. A second tap that paid again would leave 500.
  EXPECT_EQ(Database::Coin(), 1500);
  EXPECT_EQ(FreeCells(), 3);

  TapAndSettle("Pause");
  TapAndSettle("Home");
  EXPECT_EQ(Scenes::Current(), "Home");
  EXPECT_EQ(Lives(), 5);
  // The level is resumed with the three cells that the revive freed, not started afresh.
  TapAndSettle("PLAY");
  EXPECT_EQ(FreeCells(), 3);
}

TEST_F(LevelEnd, QuittingDuringAPaidReviveKeepsIt) {
  options.record = {"coin=9000"};
  // The moments fall at different points of the revive. Five rounds cost 5000 at most, so 9000
  // coins pay for each of them.
  for (const float quitAfter : {0.1f, 0.3f, 0.5f, 0.7f, 1.0f}) {
    SCOPED_TRACE(quitAfter);
    Lose();
    Tap(*driver, "ReviveByCoins");
    driver->Wait(quitAfter);
    // Read before the restart and compared after it: the coins already taken and the freed cells
    // must agree, whichever moment the game was quit at.
    const int coins = Database::Coin();
    const int lives = Lives();
    driver->Restart();
    GoToLevel(*driver, 2);
    driver->Settle();
    EXPECT_EQ(FreeCells(), 3);
    EXPECT_EQ(Database::Coin(), coins);
    EXPECT_EQ(Lives(), lives);
    // Drops the level in progress, so that the next round does not go on from the revived board.
    Manager().Clear();
  }
}

// The coins, the spared life and the stacks that the bombs take are one save.
TEST_F(LevelEnd, AKillAsTheRevivePaysKeepsTheBoardThatItPaidFor) {
  options.record = {"coin=2500"};
  Lose();
  // The first save has to hold both sides of the bargain: 2500 - 1000 coins and a board with three
  // free cells.
  KillAtFirstSave([&] { TapAndSettle("ReviveByCoins"); },
                  [&] {
                    EXPECT_EQ(Database::Coin(), 1500);
                    EXPECT_EQ(Lives(), 5);
                    GoToLevel(*driver, 2);
                    driver->Settle();
                    EXPECT_EQ(FreeCells(), 3);
                  });
}

// A loss and what it will cost are one save, so that what an earlier loss made while lives were unlimited left behind
// never makes it free.
TEST_F(LevelEnd, ALossIsSavedWholeWhateverAnEarlierOneLeft) {
  // Stands for the mark of an earlier loss. If this loss did not overwrite it in the same save,
  // the restart would leave 5 lives.
  options.record = {"freeLoss=true"};
  Play(Flower(kRing));
  Deal({"C2"});
  // Written out in place of Lose(), because the kill has to be armed between the drop and the
  // judgement that follows it.
  Drop(*driver, 0, 3);
  KillAtFirstSave([&] { driver->Settle(); },
                  [] {
                    EXPECT_EQ(Lives(), 4);
                    EXPECT_FALSE(Database::PendingLoss());
                  });
}

TEST_F(LevelEnd, TooFewCoinsOpenTheShopAndReviveNothing) {
  // One coin short of the price of 1000.
  options.record = {"coin=999"};
  Lose();
  TapAndSettle("ReviveByCoins");
  EXPECT_TRUE(std::ranges::count(PopUp::ShownNames(), "UIShop"));
  EXPECT_EQ(Database::Coin(), 999);
  EXPECT_EQ(FreeCells(), 0);
}

TEST_F(LevelEnd, AVideoRevivesAndSparesCoveredStacks) {
  Lose("0: {glass: 1, stack: R2}, 1: {roof: 1, stack: G2}, 2: {wood: 1}, 4: {wood: 1}, 5: {wood: 1}, 6: {stack: G2}");
  AwaitVideo(*driver);
  WatchVideo(*driver, "ReviveByVideo");
  driver->Settle();
  // The stacks under glass and roof stay, while the plain ones in cells 3 and 6 are gone. Cells 2,
  // 4 and 5 also read "-", but they still hold their wood.
  EXPECT_EQ(Stacks(), "R2 G2 - - - - -");
  // Two single pieces fill the board again, as cells 3 and 6 are the free ones. The popup that
  // follows is a second loss.
  Place("Y1", 3);
  Place("B1", 6);
  EXPECT_EQ(PopUp::ShownNames(), Names{"LosePopUp"});
  TapAndSettle("Retry");
  EXPECT_EQ(FreeCells(), 1);
}

TEST_F(LevelEnd, AReviveThatFreesNoCellLosesAgainAndIsNotOfferedTwice) {
  options.record = {"coin=2500"};
  // No cell can take a drop here: one waits for points, five hold wood and one is behind a video.
  // A stack taken from cell 0 therefore frees nothing.
  Play(Flower("0: {point: 99}, 1: {wood: 1}, 2: {wood: 1}, 3: {wood: 1}, 4: {wood: 1}, 5: {wood: 1}, 6: {ad: true}"));
  // Puts the dealt stack on the locked cell in code, which gives the revive something to remove.
  // The slot is emptied afterwards, since the stack is read from it, and the signal then has the
  // board judged.
  Cell(0).Push(*Slot(0).Entities().back());
  Slot(0).SetEntities({});
  MessageBus::Broadcast(BoardSignal{});
  driver->Settle();
  TapAndSettle("ReviveByCoins");
  EXPECT_EQ(PopUp::ShownNames(), Names{"LosePopUp"});
  EXPECT_FALSE(FindWidget("ReviveByCoins"));
  EXPECT_FALSE(FindWidget("ReviveByVideo"));
  TapAndSettle("Home");
  // The paid revive does not spare the life, because the level was lost again after it.
  EXPECT_EQ(Lives(), 4);
}

TEST_F(LevelEnd, RetryCostsOneLifeHoweverItIsTapped) {
  Lose();
  TapBoth("Retry", "Retry");
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(FreeCells(), 1);
  // The loss counts 1 and giving up the board by Retry counts 1 more.
  EXPECT_EQ(Preferences::GetInt("fail_count_2"), 2);

  Place("C2", 3);
  // The first choice holds: the tap where Home was must not leave the level, nor take a second
  // life.
  TapBoth("Retry", "Home");
  EXPECT_EQ(Scenes::Current(), "InGame");
  EXPECT_EQ(Lives(), 3);

  TapAndSettle("Pause");
  // Leaving a level that is still in play by Retry costs a life too, just as after a loss.
  TapAndSettle("Retry");
  EXPECT_EQ(Lives(), 2);
  Place("C2", 3);
}

// A retry is one save, made as the screen is covered: a game quit before it keeps the level as it was and the life,
// and one quit after it has the level afresh and the life spent.
TEST_F(LevelEnd, QuittingDuringARetryKeepsAllOfItOrNone) {
  std::string left;
  const auto quitDuringRetry = [&](float seconds) {
    // Cells 3 and 6 start free, so the C2 placed in cell 6 tells the played board from a fresh
    // one.
    Play(Flower("0: {stack: R2}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}"));
    Place("C2", 6);
    left = Stacks();
    TapAndSettle("Pause");
    Tap(*driver, "Retry");
    driver->Wait(seconds);
    // Lives are read before the restart and the stacks after it, so the pair shows whether both
    // sides of the quit agree.
    const int lives = Lives();
    driver->Restart();
    GoToLevel(*driver, 2);
    driver->Settle();
    return std::pair(lives, Stacks());
  };
  // Kept in a variable of its own because the call also sets `left`. Written inside the macro, the
  // arguments could be evaluated in either order and compare with an old `left`.
  const auto notYet = quitDuringRetry(0.05f);
  EXPECT_EQ(notYet, std::pair(5, left));
  EXPECT_EQ(quitDuringRetry(3), std::pair(4, std::string("R2 G2 B2 - Y2 R2 -")));
  EXPECT_EQ(Lives(), 4);
}

TEST_F(LevelEnd, RetryWithoutALifeOffersLives) {
  Lose();
  // Takes the five lives of a full set, so that Retry has none to spend. The lose popup stays open
  // under the offer.
  Service<IHeartSystem>::Impl().LossHeart(5);
  TapAndSettle("Retry");
  EXPECT_EQ(PopUp::ShownNames(), (Names{"LosePopUp", "HeartInfoPopup"}));
}

TEST_F(LevelEnd, LeavingALostLevelCostsOneLifeByHomeOrByQuitting) {
  Lose();
  TapBoth("Home", "Retry");
  // Home was tapped first, so the tap in Retry's place must neither reload the level nor cost
  // another life.
  EXPECT_EQ(Scenes::Current(), "Home");
  EXPECT_EQ(Lives(), 4);
  EXPECT_FALSE(LevelCacheSupervisor::HasSave());

  Lose();
  driver->Restart();
  EXPECT_EQ(Lives(), 3);
}

TEST_F(LevelEnd, NoOrderOfTapsLeavesInputBlocked) {
  options.record = {"coin=5000"};
  for (int round = 0; round < 8; ++round) {
    // Far apart, so that no round finds a level that an earlier one left in progress.
    Play(Flower(kRing, "target: 10"), 20 + 5 * round);
    // Refills the lives, so that the losses of earlier rounds do not keep a later one from
    // starting or retrying.
    Service<IHeartSystem>::Impl().RecoveryMaxHeart();
    // Even rounds lose and odd rounds win, so the gestures meet both popups.
    Place(round % 2 ? "C10" : "C2", 3);
    Monkey(*driver).MakeGestures(12);
    driver->Wait(8);
    driver->Settle();
    EXPECT_FALSE(BlockUI::Instance()->GetNode().ActiveSelf()) << round;
    if (Scenes::Current() == "InGame") EXPECT_FALSE(WayOut::Taken()) << round;
    driver->Restart();
  }
}

TEST_F(LevelEnd, ALateAnswerToAnEarlierChoiceIsIgnored) {
  Lose();
  // Made while the first loss awaits a choice. Retry ends that choice, so calling `late`
  // afterwards must not run the body, which would fail the test.
  const Callback late = WayOut::Once(Owner::App(), [] { ADD_FAILURE(); });
  TapAndSettle("Retry");
  late();
}

TEST_F(LevelEnd, ALevelLoadedDuringAPreviewStartsOnce) {
  Play(Flower("0: {wood: 1}", "target: 10\ngoals: {wood: 1}"));
  int starts = 0;
  StartLevelEvent::OnCompleteEvents.Subscribe(Owner::App(), [&] { ++starts; });
  // The loads start at 0, 0.1, 0.4 and 1.1 seconds, each before the one ahead of it has run its
  // course. Only the last may report a start.
  for (const float seconds : {0.1f, 0.3f, 0.7f, 2.0f}) {
    Manager().LoadLevel(2);
    driver->Wait(seconds);
  }
  driver->Settle();
  EXPECT_EQ(starts, 1);
  TapAndSettle("Pause");
}

}  // namespace
}  // namespace zantrix
