#include "meta/daily_tasks/task_progress.h"

#include "level/end/win_lose_manager.h"
#include "meta/daily_tasks/task_catalogue.h"
#include "meta/rewards/reward_display_utility.h"
#include "meta/time/countdown.h"
#include "meta/time/daily_reset.h"
#include "player/database.h"

namespace zantrix {
namespace {

/// The day may end in a level, or while a scene is still waking.
Routine ShowAtHome(GiftPackage package) {
  co_await NextFrame();
  co_await Until([] { return static_cast<bool>(DailyTaskManager::Instance()); });
  RewardDisplayUtility::Show(package);
}

/// A chest is paid with the stars that reach it, and opens on the bar after they have flown: a kill, a closed popup or
/// midnight may have come in between, and a record of an older build may hold stars whose chest is not paid.
void PayOwedChests() {
  const TaskChests& chests = DailyTaskDataManager::Chests();
  if (chests.AnyOwed()) chests.PayOwed();
  if (const std::optional<TaskChests::Unshown> unshown = TaskChests::Unopened()) {
    TaskChests::Shown();
    engine::StartRoutine(Owner::App(), ShowAtHome(chests.Package(*unshown)));
  }
}

void ClearDay() {
  PayOwedChests();
  // The stars go before the count of opened chests: in no saved state is a chest due a second time.
  Database::SetPlayerDailyTaskData({});
  Database::SetCurrentStar(0);
  Database::SetDailyTaskRewardMilestone(0);
}

constexpr DailyReset kReset{Database::DailyTaskDay, Database::SetDailyTaskDay, ClearDay};

void SaveResult(int result) {
  DailyTaskManager::CheckNewDay();
  PlayerDailyTaskData data = PlayerDailyTaskDataManager::GetData();
  data.resultStreak.push_back(result);
  Database::SetPlayerDailyTaskData(std::move(data));
}

}  // namespace

const PlayerDailyTaskData& PlayerDailyTaskDataManager::GetData() { return Database::PlayerDailyTaskData(); }

void PlayerDailyTaskDataManager::SaveItem(int value, ItemType itemType) {
  DailyTaskManager::CheckNewDay();
  PlayerDailyTaskData data = GetData();
  switch (itemType) {
    case ItemType::Hammer:
      data.useItemHammer += value;
      break;
    case ItemType::Swap:
      data.useItemSwap += value;
      break;
    case ItemType::Refresh:
      data.useItemRefresh += value;
      break;
    default:
      return;
  }
  Database::SetPlayerDailyTaskData(std::move(data));
}

void PlayerDailyTaskDataManager::SaveStreakWin() { SaveResult(kResultWon); }

void PlayerDailyTaskDataManager::SaveStreakLose() { SaveResult(kResultLost); }

void PlayerDailyTaskDataManager::OnCreate() {
  WinLoseManager::OnWin.Subscribe(this, SaveStreakWin);
  WinLoseManager::OnLose.Subscribe(this, SaveStreakLose);
  countdown->RegistryExpireTime({this, DailyTaskManager::CheckNewDay});
}

void PlayerDailyTaskDataManager::OnEnable() { DailyTaskManager::CheckNewDay(); }

void DailyTaskManager::CheckNewDay() { kReset.Apply(); }

const DailyReset& DailyTaskManager::Day() { return kReset; }

void DailyTaskManager::OnEnable() {
  CheckNewDay();
  // No fill runs on the home screen as it wakes: one that stopped short, killed with the game or with the scene that it
  // ran in, has left its chest to be opened here.
  PayOwedChests();
}

void DailyTaskManager::OnCreate() {
  SerializedSingleton::OnCreate();
  countdown->RegistryExpireTime({this, CheckNewDay});
}

}  // namespace zantrix
