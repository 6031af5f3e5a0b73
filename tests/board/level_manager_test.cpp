#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "board/cells/covered_tiles.h"
#include "board/sources/level_cache_supervisor.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "framework/widgets/block_ui.h"
#include "level/end/button_back_to_home.h"
#include "level/end/button_retry.h"
#include "level/end/revive_controller.h"
#include "level/end/win_lose_manager.h"
#include "level/score/target_bar.h"
#include "level/start/start_level_event.h"
#include "player/database.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class LevelInProgress : public LevelTest {
 protected:
  static std::string Key() { return "key_config_0.0.1_app_" + Device::AppVersion() + "_level_2"; }
  static std::string BarText() { return TargetBar::Instance()->GetNode().Find("Label")->Get<Text>()->GetText(); }

  /// All that the player can see of the level, with the layers of the covers and the numbers on the locks.
  static Json Everything() {
    Json state = DescribeLevel();
    for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
      if (const auto covered = cell.As<CoveredTileEntity>()) state["layers"].push_back(covered->Layers());
      if (const auto number = cell->GetNode().Find("Number")) state["locks"].push_back(number->Get<Text>()->GetText());
    }
    return state;
  }

  void Reenter() {
    GoToLevel(*driver, 2);
    driver->Settle();
  }
};

TEST_F(LevelInProgress, QuittingAndStartingAgainRestoresItExactly) {
  Play(kEveryKindOfCell);
  Place("R10", 4);
  Place("B10", 7);
  Place("Y10", 6);
  Deal({"", "BK2", "G"});
  driver->Wait(4);
  const Json before = Everything();
  ASSERT_GT(before["score"], 30);

  driver->Restart();
  driver->Settle();
  EXPECT_TRUE(LevelCacheSupervisor::HasSave());
  Reenter();
  EXPECT_EQ(Everything(), before);
  StartLevelEvent::OnCompleteEvents.Raise();
  driver->Wait(1);
  EXPECT_EQ(BarText(), fmt::format("{}/400", before["score"].get<int>()));

  Manager().Clear();
  EXPECT_FALSE(LevelCacheSupervisor::HasSave());
  Reenter();
  EXPECT_EQ(BarText(), "0/400");
}

TEST_F(LevelInProgress, ARecordThatIsOfNoUseStartsTheLevelFresh) {
  Play(Flower("0: {stack: B}"));
  Place("R", 3);
  Manager().Save();
  auto bytes = *Preferences::GetBytes(Key());
  bytes.resize(bytes.size() / 2);
  Preferences::SetBytes(Key(), bytes);
  Reenter();
  EXPECT_EQ(Stacks(), "B - - - - - -");

  Place("R", 3);
  Manager().Save();
  Play("{target: 50, colors: {RED: {}}, board: .}");
  EXPECT_EQ(Stacks(), "-") << "the level has changed";
}

TEST_F(LevelInProgress, ASaveWithAnEmptyTrayDealsANewOne) {
  Play(Flower(""));
  Place("R", 3);
  Deal({});
  Manager().Save();
  Reenter();
  EXPECT_EQ(Stacks(), "- - - R - - -");
  EXPECT_FALSE(Slot(0).Empty());
}

TEST_F(LevelInProgress, ALostLevelCannotBeTakenUpAgainForFree) {
  const auto flags = [] { return std::pair(LevelCacheSupervisor::HasSave(), LevelCacheSupervisor::InLoseProgress()); };
  const auto after = [&](const Event<>& event) {
    Manager().Save();
    event.Raise();
    return flags();
  };
  Play(Flower(""));
  // A saved board that is lost is no level in progress until it is revived.
  EXPECT_EQ(after(WinLoseManager::OnLose), std::pair(false, true));
  EXPECT_EQ(after(ButtonBackToHome::OnBackHome), std::pair(false, true));
  EXPECT_EQ(after(ReviveController::OnRevive), std::pair(true, false));
  EXPECT_EQ(after(ButtonBackToHome::OnBackHome), std::pair(true, false));
  WinLoseManager::OnLose.Raise();
  EXPECT_EQ(after(ButtonRetry::OnRetry), std::pair(false, false));

  WinLoseManager::OnLose.Raise();
  driver->Restart();
  EXPECT_EQ(flags(), std::pair(false, false));
}

TEST_F(LevelInProgress, QuittingWhileStacksPourOrClearFinishesThemOnReturn) {
  for (const float quitAfter : {0.3f, 1.2f, 1.6f, 2.0f}) {
    SCOPED_TRACE(quitAfter);
    Play(Flower("0: {glass: 1}, 4: {stack: R5}", "target: 1000\ngoals: {glass: 1}"));
    Deal({"R5"});
    Drop(*driver, 0, 3);
    driver->Wait(quitAfter);
    driver->Restart();
    Reenter();
    driver->Wait(4);
    EXPECT_EQ(Stacks(), "- - - - - - -");
    EXPECT_EQ(TargetBar::CurrentScore(), 10);
    EXPECT_EQ(dynamic_cast<CoveredTileEntity&>(Cell(0)).Layers(), 0);
    EXPECT_TRUE(Manager().GetLevelRequirementManager().IsMatchAllRequirements());
    Manager().Clear();
  }

  // The drop filled the board, and the clear that was to come frees it again.
  Play(Flower("0: {stack: G2}, 1: {stack: B2}, 2: {stack: Y2}, 4: {stack: O1R5}, 5: {stack: G2}, 6: {stack: Y2}"));
  Deal({"R5"});
  Drop(*driver, 0, 3);
  driver->Wait(0.3f);
  driver->Restart();
  Reenter();
  driver->Wait(4);
  EXPECT_EQ(Stacks(), "G2 B2 Y2 - O G2 Y2");
  EXPECT_EQ(TargetBar::CurrentScore(), 10);
  Manager().Clear();

  // A pause that the game comes back from strikes once.
  Play(Flower("0: {glass: 2}, 4: {stack: R5}"));
  Deal({"R5"});
  Drop(*driver, 0, 3);
  driver->Wait(1.6f);
  Manager().Save();
  driver->Wait(4);
  EXPECT_EQ(dynamic_cast<CoveredTileEntity&>(Cell(0)).Layers(), 1);
}

TEST_F(LevelInProgress, AMoveIsKeptFromItsReleaseWhereverAKillFalls) {
  // Killed, with no pause, as the stack lands, pours, clears, strikes a cover or pays a portal's coins: the next start
  // takes up the move and resolves it to the board, the score, the goals and the coins of a game left alone.
  const struct {
    const char* name;
    std::string level;
    std::vector<std::string_view> tray;
  } moves[] = {
      {"a clear that breaks a cover",
       Flower("0: {glass: 1}, 4: {stack: R5}", "target: 1000\ngoals: {glass: 1}"),
       {"R5", "B", "G"}},
      {"the tray's last stack, and its deal",
       Flower("0: {glass: 1}, 4: {stack: R5}", "target: 1000\ngoals: {glass: 1}"),
       {"R5"}},
      {"a clear beside a portal",
       Flower("0: {portal: 1}, 4: {stack: R5}", "target: 1000\ngoals: {gem: 1}"),
       {"R5", "B"}},
  };
  const auto play = [this](const auto& move) {
    Play(move.level);
    Deal(move.tray);
    const int coins = Database::Coin();
    Drop(*driver, 0, 3);
    return coins;
  };
  const auto settled = [this] {
    driver->Wait(4);
    driver->Settle();
    Json state = Everything();
    state.erase("tray");
    return state;
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    const int coinsBefore = play(move);
    const Json left = settled();
    const int earned = Database::Coin() - coinsBefore;
    ASSERT_NE(left["score"], 0);
    Manager().Clear();

    for (const float killAfter : {0.0f, 0.1f, 0.3f, 0.6f, 1.0f, 1.4f, 1.8f, 2.4f}) {
      SCOPED_TRACE(killAfter);
      const int coins = play(move);
      const std::vector<HexColors> tray = Manager().GetSpawnerEntity()->Colors();
      driver->Wait(killAfter);
      driver->CrashAndRestart();
      Reenter();
      EXPECT_EQ(settled(), left);
      EXPECT_EQ(Database::Coin() - coins, earned);
      EXPECT_EQ(Manager().GetSpawnerEntity()->Colors(), tray) << "the tray is dealt anew";
      Manager().Clear();
    }
  }
}

TEST_F(LevelInProgress, ALevelIsKeptFromItsStartSoThatAKillDealsNothingAnew) {
  std::string level = Flower("3: {stack: R2}");
  level.replace(level.find("{CYAN: {}}"), 10, "{RED: {}, BLUE: {}, GREEN: {}, YELLOW: {}, VIOLET: {}}");
  Play(level);
  const std::vector<HexColors> dealt = Manager().GetSpawnerEntity()->Colors();
  // Another run draws other chances.
  driver->Options().application.seed = 99;
  driver->CrashAndRestart();
  Reenter();
  EXPECT_EQ(Manager().GetSpawnerEntity()->Colors(), dealt);
}

TEST_F(LevelInProgress, ALevelLeftOnItsWinningClearIsWonOnReturn) {
  Play(Flower("4: {stack: R5}", "target: 10"));
  Deal({"R5"});
  Drop(*driver, 0, 3);
  driver->Wait(0.3f);
  driver->Restart();
  Reenter();
  driver->Wait(8);
  driver->Settle();
  EXPECT_EQ(PopUp::ShownNames(), std::vector<std::string>{"WinPopUp"});
  EXPECT_EQ(Database::Level(), 3);
  EXPECT_FALSE(BlockUI::Instance()->GetNode().ActiveSelf());
}

TEST_F(LevelInProgress, TheBarCountsUpAfterTheFlightAndStopsAtTheTarget) {
  Play(Flower("0: {wood: 9}", "target: 25\ngoals: {wood: 1}"));
  Deal({"R12"});
  Drop(*driver, 0, 3);
  driver->Wait(0.5f);
  EXPECT_EQ(TargetBar::CurrentScore(), 12);
  EXPECT_EQ(BarText(), "0/25");
  driver->Wait(3);
  EXPECT_EQ(BarText(), "12/25");
  Place("R20", 3);
  driver->Wait(2);
  EXPECT_EQ(BarText(), "25/25");
}

// A board taken up in the midst of its run is as old as its save, and so is the loss that it turns out to be. A saved
// moment that cannot be true, from before the game was installed or after now, counts as now.
TEST_F(LevelInProgress, ALossTakenUpIsDatedAtItsSaveWhenThatCanBeTrue) {
  using namespace std::chrono;
  // The drop on the middle cell pours, and leaves the board full.
  const std::string full =
      Flower("0: {stack: BR}, 1: {stack: Y}, 2: {stack: G}, 4: {stack: G}, 5: {stack: Y}, 6: {stack: B}");
  const struct {
    const char* name;
    /// The moment stored in place of that of the drop, from it; none to keep it.
    std::optional<milliseconds> from;
    bool countsAsNow;
  } moments[] = {
      {"the drop's own", std::nullopt, false}, {"an hour before, after the install", -hours(1), false},
      {"before the install", -hours(3), true}, {"decades before", -duration_cast<milliseconds>(years(30)), true},
      {"after now", hours(1), true},
  };
  Play(full);
  // Installed at the start; two hours later, play goes on.
  Calendar::Skip(hours(2));
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.name);
    Play(full);
    Deal({"R"});
    Drop(*driver, 0, 3);
    driver->CrashAndRestart();
    const Calendar::Instant dropped{milliseconds(std::stoll(Preferences::GetString(Key() + "_moment")))};
    const Calendar::Instant stored = dropped + moment.from.value_or(milliseconds(0));
    Preferences::SetString(Key() + "_moment", std::to_string(stored.time_since_epoch().count()));
    // The lose screen comes some minutes after the drop.
    Calendar::Skip(minutes(10));
    const Calendar::Instant takenUp = Calendar::Now();
    Reenter();
    driver->Wait(4);
    ASSERT_TRUE(LevelCacheSupervisor::InLoseProgress());
    // As text, which orders as the moments do.
    const auto text = [](Calendar::Instant at) { return fmt::format("{:%FT%T}", floor<seconds>(at)); };
    if (moment.countsAsNow) {
      EXPECT_THAT(text(Database::LossTime()),
                  testing::AllOf(testing::Ge(text(takenUp)), testing::Le(text(Calendar::Now()))));
    } else {
      EXPECT_EQ(text(Database::LossTime()), text(stored));
    }
    Database::SetPendingLoss(false);
    Manager().Clear();
  }
}

}  // namespace
}  // namespace zantrix
