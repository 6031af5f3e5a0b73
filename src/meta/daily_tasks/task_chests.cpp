#include "meta/daily_tasks/task_chests.h"

#include <algorithm>

#include "engine/device/key_value_store.h"
#include "engine/device/preferences.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

constexpr auto kUnshownFirstKey = "DailyTaskChestsUnshownFirst";
constexpr auto kUnshownEndKey = "DailyTaskChestsUnshownEnd";

}  // namespace

int TaskChests::Opened() { return std::clamp(Database::DailyTaskRewardMilestone(), 0, kCount); }

int TaskChests::Reached() const {
  const int stars = Database::CurrentStar();
  return static_cast<int>(std::ranges::count_if(rewardMilestone, [stars](int needed) { return stars >= needed; }));
}

const GiftPackage& TaskChests::Package(Unshown chests) const {
  // Where the packages for one, two and three chests at once begin. Each group is in the order of its first chest.
  constexpr int kFirstPackage[kCount] = {0, 3, 5};
  return gift[kFirstPackage[chests.end - chests.first - 1] + chests.first];
}

const GiftPackage& TaskChests::PayOwed() const {
  const Unshown owed{Opened(), Reached()};
  const GiftPackage& package = Package(owed);
  UserDataManager::Instance().SaveAsOne([&] {
    Database::SetDailyTaskRewardMilestone(owed.end);
    package.Claim();
    // Chests paid earlier and not yet seen opening are shown with these.
    const Unshown shown = Unopened().value_or(owed);
    Preferences::SetInt(kUnshownFirstKey, std::min(shown.first, owed.first));
    Preferences::SetInt(kUnshownEndKey, owed.end);
  });
  return package;
}

std::optional<TaskChests::Unshown> TaskChests::Unopened() {
  if (!Preferences::Has(kUnshownFirstKey) || !Preferences::Has(kUnshownEndKey)) return std::nullopt;
  const Unshown chests{Preferences::GetInt(kUnshownFirstKey), Preferences::GetInt(kUnshownEndKey)};
  // What no chest could be, from a damaged file, shows nothing.
  if (chests.first < 0 || chests.end > kCount || chests.first >= chests.end) return std::nullopt;
  return chests;
}

void TaskChests::Shown() {
  KeyValueStore::Together([] {
    Preferences::Delete(kUnshownFirstKey);
    Preferences::Delete(kUnshownEndKey);
  });
}

}  // namespace zantrix
