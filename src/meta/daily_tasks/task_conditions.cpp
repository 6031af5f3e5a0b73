/*
 * Works out progress afresh on each call from the stored daily record. No day check is made here,
 * so the figures belong to whichever day that record is of.
 */
#include "meta/daily_tasks/task_conditions.h"

#include <algorithm>

#include "player/game_data.h"

namespace zantrix {

int UseItemCondition::Progress() const {
  const PlayerDailyTaskData& today = PlayerDailyTaskDataManager::GetData();
  switch (type) {
    case ItemType::Hammer:
      return today.useItemHammer;
    case ItemType::Swap:
      return today.useItemSwap;
    case ItemType::Refresh:
      return today.useItemRefresh;
    // `All` adds the three counters.
    default:
      return today.useItemHammer + today.useItemSwap + today.useItemRefresh;
  }
}

int WinCondition::Progress() const {
  return static_cast<int>(std::ranges::count(PlayerDailyTaskDataManager::GetData().resultStreak, kResultWon));
}

int WinStreakCondition::Progress() const {
  int best = 0;
  int run = 0;
  for (const int result : PlayerDailyTaskDataManager::GetData().resultStreak) {
    // Results 1, 1, 0, 1 give runs of 1, 2, 0, 1: the loss ends the run while the best stays 2.
    run = result == kResultWon ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

}  // namespace zantrix
