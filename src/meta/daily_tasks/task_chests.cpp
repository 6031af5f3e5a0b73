#include "meta/daily_tasks/task_chests.h"

#include <algorithm>

#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {

int TaskChests::Opened() { return std::clamp(Database::DailyTaskRewardMilestone(), 0, kCount); }

int TaskChests::Reached() const {
  const int stars = Database::CurrentStar();
  return static_cast<int>(std::ranges::count_if(rewardMilestone, [stars](int needed) { return stars >= needed; }));
}

const GiftPackage& TaskChests::PayOwed() const {
  // Where the packages for one, two and three chests at once begin. Each group is in the order of its first chest.
  constexpr int kFirstPackage[kCount] = {0, 3, 5};
  const int first = Opened();
  const int end = Reached();
  const GiftPackage& package = gift[kFirstPackage[end - first - 1] + first];
  UserDataManager::Instance().SaveAsOne([&] {
    Database::SetDailyTaskRewardMilestone(end);
    package.Claim();
  });
  return package;
}

}  // namespace zantrix
