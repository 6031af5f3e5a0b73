/*
 * Plays the daily tasks in a running game: wins and used power-ups are recorded, opening the tasks
 * turns the finished ones into stars, and stars that reach a chest pay its gifts. No test but the
 * first plays a level; the others write results or star totals straight to the stored data, then
 * read the popup's texts and the player's coins. Restarts, kills and a simulated clock come
 * between these steps, to check that a chest is paid once and that the day ends at UTC midnight.
 */
#include <cstdlib>
#include <ctime>
#include <map>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/daily_tasks/task_element.h"
#include "meta/daily_tasks/task_popups.h"
#include "player/database.h"
#include "support/first_save.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class DailyTasks : public LevelTest {
 protected:
  /// Local midnight comes at 17:00 UTC, eight hours into a test; the tasks' own comes seven hours later.
  DailyTasks() {
    // POSIX gives the offset from local time to UTC, so "ICT-7" is seven hours ahead of UTC. A day
    // counted in local time would end seven hours early, which the midnight tests would notice.
    setenv("TZ", "ICT-7", 1);
    tzset();
  }

  Driver& StartPastTheTutorial() {
    Start();
    // Set before the tasks are first opened: without it the tutorial comes up and holds the stars
    // back until it is left.
    Preferences::SetInt("IsFirstTimeOpenDailyTask", 1);
    return *driver;
  }
  // Each win counts towards the streak as well as the total, so Win(3) finishes both "Win a level"
  // and "Win 3 levels in a row".
  static void Win(int levels) {
    for (int i = 0; i < levels; ++i) PlayerDailyTaskDataManager::SaveStreakWin();
  }
  // The downtime is how far the clock moves while the game is closed, and is negative where the
  // clock is put back.
  void Restart(std::chrono::seconds downtime = {}) {
    driver->Restart(downtime);
    driver->Settle();
  }
  /// Opens the tasks and watches the stars fly and the chests open.
  void Open() {
    Tap(*driver, "Tasks");
    driver->Wait(4.5f);
  }
  void Close() { TapAndSettle("Close"); }

  // An empty text means that the badge is hidden, which differs from a badge showing 0.
  static std::string Badge() {
    const Ref<Node> badge = FindWidget("Tasks")->node->Find("Badge");
    return badge->ActiveSelf() ? badge->GetInChildren<Text>()->GetText() : "";
  }
  static Ref<Node> InPopup(std::string_view path) { return PopUp::Get<DailyTaskPopup>()->GetNode().Find(path); }
  static std::string Countdown() { return InPopup("Time")->Get<Text>()->GetText(); }
  static std::string Stars() { return InPopup("StarCount")->Get<Text>()->GetText(); }
  // A finished task gets " +" after its description, so one list checks both the order and the
  // ticks.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const Ref<TaskElement>& row : Scenes::FindAll<TaskElement>()) {
      const Node& node = row->GetNode();
      rows.push_back(node.Find("Description")->Get<Text>()->GetText() + (node.Find("Tick")->ActiveSelf() ? " +" : ""));
    }
    return rows;
  }
  static std::vector<std::string> Amounts(const Node& holder) {
    std::vector<std::string> amounts;
    for (const Ref<Text>& text : holder.GetAllInChildren<Text>()) amounts.push_back(text->GetText());
    return amounts;
  }
};

TEST_F(DailyTasks, TheLevelSceneRecordsEachResultOnce) {
  Driver& game = Start();
  Play(Flower("0: {stack: R2}, 1: {stack: G2}, 2: {stack: B2}, 4: {stack: Y2}, 5: {stack: R2}, 6: {stack: G2}",
              "target: 10"));
  // Fills the only free cell without matching a neighbour, which loses the level. After the retry,
  // ten pieces of one colour reach the target of 10.
  Place("C2", 3);
  Tap(game, "Retry");
  game.Settle();
  Place("C10", 3);
  game.CrashAndRestart();
  game.Settle();
  EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(kResultLost, kResultWon));
  EXPECT_EQ(Badge(), "1");
}

TEST_F(DailyTasks, TheFirstOpeningExplainsItselfBeforeTheStarsFly) {
  Driver& game = Start();
  Win(1);
  Tap(game, "Tasks");
  game.Wait(0.4f);
  // A stray tap while the popup is coming up must not skip the tutorial or let the stars go.
  TapAt(game, {100, 100});
  game.Wait(4);
  EXPECT_EQ(PopUp::ShownNames().back(), "DailyTaskTutorialPopup");
  EXPECT_EQ(Stars(), "0");
  Tap(game, "Back");
  game.Wait(4);
  EXPECT_EQ(Stars(), "10");

  Restart();
  Open();
  EXPECT_EQ(PopUp::ShownNames().back(), "DailyTaskPopup");
  Tap(game, "Help");
  game.Wait(1.5f);
  EXPECT_TRUE(FindWidget("Open chests!"));
}

TEST_F(DailyTasks, ATaskForOnePowerUpShowsThatPowerUpsIcon) {
  StartPastTheTutorial();
  Open();
  std::map<std::string, std::string> icons;
  for (const Ref<TaskElement>& row : Scenes::FindAll<TaskElement>()) {
    const Node& node = row->GetNode();
    icons[node.Find("Description")->Get<Text>()->GetText()] = node.Find("Kind")->Get<Image>()->GetSprite().ToText();
  }
  // A row that is missing reads as an empty text from the map, so the check fails without a crash.
  EXPECT_EQ(icons["Use a hammer"], "Icons/hammer");
  EXPECT_EQ(icons["Refresh the tray"], "Icons/refresh");
  EXPECT_EQ(icons["Use any 3 power-ups"], "Icons/boost");
  EXPECT_EQ(icons["Win a level"], "Icons/hex");
}

TEST_F(DailyTasks, OpeningCollectsStarsAndAChestPaysWhatItShowedOnce) {
  Driver& game = StartPastTheTutorial();
  Open();
  Tap(game, "Chest1");
  EXPECT_THAT(Amounts(*InPopup("Chest1/Gifts")), ElementsAre("50", "x1"));
  Tap(game, "Chest3");
  EXPECT_FALSE(InPopup("Chest1/Preview")->ActiveSelf());
  TapAt(game, {100, 100});
  EXPECT_FALSE(InPopup("Chest3/Preview")->ActiveSelf());

  Win(3);
  PlayerDailyTaskDataManager::SaveItem(1, ItemType::Hammer);
  Restart();
  // Three tasks are finished and not yet collected: the single win, the three in a row and the
  // hammer.
  EXPECT_EQ(Badge(), "3");
  const int coins = Database::Coin();
  const int refreshes = Database::RefreshAmount();
  Open();
  TakeReward();
  EXPECT_EQ(Stars(), "45");
  EXPECT_THAT(Rows(), ElementsAre("Refresh the tray", "Win 5 levels", "Win 5 levels in a row", "Use any 3 power-ups",
                                  "Win 10 levels", "Win a level +", "Win 3 levels in a row +", "Use a hammer +"));
  Close();
  EXPECT_EQ(Badge(), "");

  Restart();
  Open();
  EXPECT_EQ(Stars(), "45");
  // 45 stars open the first chest alone, and the gains below equal the "50" and "x1" that its
  // preview showed.
  EXPECT_TRUE(InPopup("Chest1/Tick")->ActiveSelf() && !InPopup("Chest2/Tick")->ActiveSelf());
  EXPECT_EQ(Database::Coin(), coins + 50);
  EXPECT_EQ(Database::RefreshAmount(), refreshes + 1);
}

TEST_F(DailyTasks, ChestsPayTheSameTogetherAsOneByOne) {
  StartPastTheTutorial();
  const auto wealth = [] {
    return std::vector{Database::Coin(), Database::RefreshAmount(), Database::HammerAmount(), Database::SwapAmount()};
  };
  // Each list holds one day's star totals, one for each visit: {40, 90, 150} spreads the gifts
  // over three openings, {170} has them paid in one. 89 tries one star less than the 90 before it.
  for (const std::vector<int>& visits : {std::vector{40, 90, 150}, {90, 150}, {89, 150}, {170}}) {
    Restart(24h);
    // Read after the restart into a new day, so that each list is measured on its own.
    const std::vector<int> before = wealth();
    for (const int stars : visits) {
      Database::SetCurrentStar(stars);
      Open();
      TakeReward();
      Close();
    }
    EXPECT_THAT(wealth(), ElementsAre(before[0] + 350, before[1] + 1, before[2] + 1, before[3] + 1)) << visits[0];
  }
}

TEST_F(DailyTasks, AGameKilledAsAChestOpensHasItsGiftsOrCanOpenItAgain) {
  Driver& game = StartPastTheTutorial();
  const int coins = Database::Coin();
  Database::SetCurrentStar(40);
  // Has to exist before the payment, whose first save it is there to catch.
  const FirstSave kill;
  DailyTaskDataManager::Chests().PayOwed();

  game.Options().application.launch.dataFolder = kill.Path();
  game.CrashAndRestart();
  game.Settle();
  // The kill may fall on either side of the payment, so the two facts are compared with each
  // other: chest opened and coins paid, or neither.
  EXPECT_EQ(TaskChests::Opened() == 1, Database::Coin() == coins + 50);
  // The game runs on the folder that `kill` names, and `kill` goes out of scope before the
  // fixture's driver would, so the game ends first.
  driver.reset();
}

TEST_F(DailyTasks, LeavingBeforeTheBarIsFullLosesNoChest) {
  Driver& game = StartPastTheTutorial();
  const int coins = Database::Coin();
  // Five wins are worth 85 stars, which reach the first chest and its 50 coins but not the second.
  Win(5);
  Tap(game, "Tasks");
  game.Wait(1);
  // The stars are stored and the chest that they reach is paid as the game comes back, as it would have been.
  game.CrashAndRestart();
  game.Settle();
  EXPECT_EQ(Database::Coin(), coins + 50);
  TakeReward();
  Open();
  EXPECT_EQ(Database::Coin(), coins + 50);
  Close();

  // All that remains is done, and the popup is closed as it opens.
  Win(5);
  // Two hammers and a refresh finish the hammer task, the refresh task and "Use any 3 power-ups"
  // together.
  PlayerDailyTaskDataManager::SaveItem(2, ItemType::Hammer);
  PlayerDailyTaskDataManager::SaveItem(1, ItemType::Refresh);
  Tap(game, "Tasks");
  game.Wait(0.2f);
  Tap(game, "Close");
  game.Wait(4);
  EXPECT_EQ(Database::DailyTaskRewardMilestone(), 3);
  EXPECT_EQ(Database::Coin(), coins + 350);
}

TEST_F(DailyTasks, AChestStillOwedAtMidnightIsPaidOnce) {
  Driver& game = StartPastTheTutorial();
  const int coins = Database::Coin();
  Win(5);
  Tap(game, "Tasks");
  game.Wait(1);
  Restart(24h);
  EXPECT_EQ(Database::CurrentStar(), 0);
  TakeReward();
  EXPECT_EQ(Database::Coin(), coins + 50);

  // Midnight comes while the stars are in the air.
  Win(5);
  Tap(game, "Tasks");
  game.Wait(1);
  // The clock goes from about 24 to 48 hours after the start, across the UTC midnight at 39 hours.
  Calendar::Simulate(kTestStart + 48h);
  game.Wait(15);
  TakeReward();
  EXPECT_EQ(Stars(), "0");
  Restart(24h);
  // 50 coins for each of the two days; a chest paid again at this start would show here.
  EXPECT_EQ(Database::Coin(), coins + 100);
}

TEST_F(DailyTasks, TheDayEndsAtUtcMidnightWithTheGameClosed) {
  StartPastTheTutorial();
  Win(3);
  // 18:00 UTC, an hour past local midnight: both finished tasks still wait.
  Restart(9h);
  EXPECT_EQ(Badge(), "2");
  // 01:00 UTC on the next day, so what was not collected is gone.
  Restart(7h);
  EXPECT_EQ(Badge(), "");
  Win(1);
  Restart(1h);
  EXPECT_EQ(Badge(), "1");
}

TEST_F(DailyTasks, TheDayEndsAtUtcMidnightWithThePopupOpen) {
  Driver& game = StartPastTheTutorial();
  Win(5);
  Open();
  TakeReward();
  // Twelve seconds before local midnight; the wait runs past it, and the stars must stay.
  Calendar::Simulate(kTestStart + 8h - 12s);
  game.Wait(25);
  EXPECT_EQ(Stars(), "85");

  // The same approach to UTC midnight, which comes twelve seconds into a wait of fifteen.
  Calendar::Simulate(kTestStart + 15h - 12s);
  game.Wait(15);
  EXPECT_EQ(Stars(), "0");
  EXPECT_EQ(Rows().front(), "Win a level");
  EXPECT_FALSE(InPopup("Chest1/Tick")->ActiveSelf());

  Close();
  const int coins = Database::Coin();
  // The streak starts afresh too, and the same five wins earn the first chest a second time.
  Win(5);
  Open();
  EXPECT_EQ(Database::Coin(), coins + 50);
}

TEST_F(DailyTasks, AfterTheClockIsPutBackTheCountdownShowsTheWaitForTheDayAlreadyUsed) {
  StartPastTheTutorial();
  Win(1);
  // Monday's tasks start afresh at midnight after Monday, 39 hours away, whatever the clock says.
  Restart(-24h);
  Open();
  // 39 hours are 1d:15h, and the seconds already played may bring that just under, to 1d:14h.
  EXPECT_THAT(Countdown(), testing::MatchesRegex("1d:1[45]h"));
  Close();

  Restart(24h);
  Open();
  // Back on Monday with 24 of the 39 hours gone: 15 hours, or 14h:59m after some seconds of play.
  EXPECT_THAT(Countdown(), testing::MatchesRegex("1[45]h:[0-9]{2}m"));
}

}  // namespace
}  // namespace zantrix
