/*
 * Joins the fixed catalogue asset to the player's record. Tasks, icons and chests come from the
 * asset, while claims and stars live in the record, so a task's status is worked out at each call
 * rather than stored. `Claim` is where the two meet: it checks the status, then writes the claim
 * and the stars together.
 */
#include "meta/daily_tasks/task_catalogue.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "player/database.h"
#include "player/game_data.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

const TaskCollection& Catalogue() { return Assets::Data<TaskCollection>("DailyTaskData"); }

}  // namespace

TaskStatus TaskData::Status() const {
  const std::vector<int>& claimed = PlayerDailyTaskDataManager::GetData().claimedTasks;
  // Looked up first, since a claimed task may still be complete and would otherwise count as
  // claimable again.
  if (std::ranges::find(claimed, taskId) != claimed.end()) return TaskStatus::Claimed;
  return IsComplete() ? TaskStatus::Claimable : TaskStatus::InProgress;
}

const std::vector<TaskData>& DailyTaskDataManager::GetAllTask() { return Catalogue().taskCollection; }

Sprite DailyTaskDataManager::GetTaskIcon(TaskType taskType) {
  const std::vector<TaskTypeData>& kinds = Catalogue().taskTypeCollection;
  const auto kind = std::ranges::find(kinds, taskType, &TaskTypeData::taskType);
  return kind == kinds.end() ? Sprite() : kind->sprite;
}

const TaskChests& DailyTaskDataManager::Chests() {
  constexpr std::size_t kPackages = 6;
  const TaskChests& chests = Catalogue().chests;
  // `DailyTaskStarManager` indexes both lists by chest without a check of its own, so a wrong size
  // has to stop here.
  if (chests.rewardMilestone.size() != TaskChests::kCount || chests.gift.size() != kPackages) {
    throw DataError("the star bar needs three thresholds and six gift packages");
  }
  return chests;
}

int DailyTaskDataManager::Star() { return Database::CurrentStar(); }

bool DailyTaskDataManager::Claim(const TaskData& task) {
  if (task.Status() != TaskStatus::Claimable) return false;
  PlayerDailyTaskData today = Database::PlayerDailyTaskData();
  today.claimedTasks.push_back(task.taskId);
  // Kept in one save: a task recorded as claimed without its stars could not be claimed again to
  // get them.
  UserDataManager::Instance().SaveAsOne([&] {
    Database::SetPlayerDailyTaskData(std::move(today));
    Database::SetCurrentStar(Database::CurrentStar() + task.star);
  });
  return true;
}

}  // namespace zantrix
