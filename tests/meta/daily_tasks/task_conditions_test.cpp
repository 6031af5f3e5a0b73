/*
 * Records wins, losses and item uses under a simulated calendar, then checks what the daily tasks
 * make of them. Conditions are parsed from YAML and read the recorded day. The midnight tests
 * separate recording and reading from the explicit day check, which is what clears the old day's
 * progress here.
 */
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/daily_tasks/task_progress.h"
#include "player/database.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using Recorder = PlayerDailyTaskDataManager;
using DailyTaskProgress = GameTest;

TEST_F(DailyTaskProgress, ConditionsMeasureTheDay) {
  Start();
  // Five wins, with a longest run of three in games four to six. The closing loss shows that the
  // streak condition reports the best run of the day, 3, and not the current one, 0.
  for (const bool won : {true, true, false, true, true, true, false}) {
    won ? Recorder::SaveStreakWin() : Recorder::SaveStreakLose();
  }
  Recorder::SaveItem(2, ItemType::Hammer);
  Recorder::SaveItem(1, ItemType::Swap);
  Recorder::SaveItem(4, ItemType::Refresh);
  // Uses saved under All are not counted: a condition of type All adds up the real kinds, 2 + 1 +
  // 4 = 7, and so misses its goal of 8.
  Recorder::SaveItem(8, ItemType::All);

  const struct {
    const char* yaml;
    int progress;
    bool complete;
  } cases[] = {
      {"condition: {WinCondition: {goal: 5}}", 5, true},
      {"condition: {WinStreakCondition: {goal: 4}}", 3, false},
      {"condition: {UseItemCondition: {goal: 1, type: Hammer}}", 2, true},
      {"condition: {UseItemCondition: {goal: 2, type: Swap}}", 1, false},
      {"condition: {UseItemCondition: {goal: 4, type: Refresh}}", 4, true},
      {"condition: {UseItemCondition: {goal: 8, type: All}}", 7, false},
  };
  for (const auto& [yaml, progress, complete] : cases) {
    const auto task = Assets::ParseData<TaskData>(yaml);
    EXPECT_EQ(task.condition->Progress(), progress) << yaml;
    EXPECT_EQ(task.IsComplete(), complete) << yaml;
  }
}

TEST_F(DailyTaskProgress, AWinRightAfterMidnightIsTheNewDaysFirstAndStays) {
  Driver& game = Start();
  Recorder::SaveStreakLose();
  // One second into the next day: midnight falls 15 hours after kTestStart.
  Calendar::Simulate(kTestStart + 15h + 1s);
  Recorder::SaveStreakWin();

  // Only now do the countdowns notice.
  game.Wait(13);
  game.Restart();
  game.Settle();
  // The old day's loss is gone, and the win outlived both the late countdown and the restart.
  EXPECT_THAT(Recorder::GetData().resultStreak, testing::ElementsAre(kResultWon));
}

TEST_F(DailyTaskProgress, ReadingAnEarlierDaysProgressChangesNothingUntilTheDayIsChecked) {
  Start();
  Recorder::SaveStreakWin();
  // The first chest is reached and not yet opened.
  Database::SetCurrentStar(DailyTaskDataManager::Chests().rewardMilestone[0]);
  const int stars = Database::CurrentStar();
  Calendar::Simulate(kTestStart + 15h + 1s);

  // What the list, the bar and the badge read.
  for (const TaskData& task : DailyTaskDataManager::GetAllTask()) static_cast<void>(task.Status());
  EXPECT_EQ(DailyTaskDataManager::Star(), stars);
  EXPECT_THAT(Recorder::GetData().resultStreak, testing::ElementsAre(kResultWon));
  EXPECT_EQ(Database::DailyTaskRewardMilestone(), 0) << "a read paid the chest";

  // The day check clears the stars and the streak, and the chest that was reached but left
  // unopened is not paid by it.
  DailyTaskManager::CheckNewDay();
  EXPECT_EQ(DailyTaskDataManager::Star(), 0);
  EXPECT_THAT(Recorder::GetData().resultStreak, testing::IsEmpty());
  EXPECT_EQ(Database::DailyTaskRewardMilestone(), 0);
}

}  // namespace
}  // namespace zantrix
