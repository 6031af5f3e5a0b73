#pragma once

#include "framework/singleton.h"

namespace zantrix {

class MonoCountdown;
struct DailyReset;
struct PlayerDailyTaskData;

/// A power-up, as the daily tasks count it.
enum class ItemType { Hammer, Swap, Refresh, All };
ENUM_NAMES(ItemType, Hammer, Swap, Refresh, All)

/// Records wins, losses and power-up uses. It must be in the scene while levels are played.
class PlayerDailyTaskDataManager : public Component {
 public:
  /// The progress as stored, which is today's once the day has been checked (`DailyTaskManager::CheckNewDay`).
  static const PlayerDailyTaskData& GetData();

  // Each records into today's progress, whenever it comes.
  /// Counts `value` uses of one power-up; `All` is none.
  static void SaveItem(int value, ItemType itemType);
  static void SaveStreakWin();
  static void SaveStreakLose();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<MonoCountdown> countdown;

  FIELDS(PlayerDailyTaskDataManager, (Component), countdown)
};

/// Starts the day's tasks afresh on the home screen.
class DailyTaskManager : public SerializedSingleton<DailyTaskManager> {
 public:
  /// The day's reset: clears progress, stars and chests when they are of an earlier day, after paying a chest that was
  /// reached and not opened. Taken when the home screen, the recorder or the badge wakes, when the task popup opens,
  /// when one of their countdowns expires, before progress is recorded and as a fill of the star bar ends; reads
  /// between these take the record as it stands.
  static void CheckNewDay();
  /// The day to which progress, stars and chests belong.
  static const DailyReset& Day();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<MonoCountdown> countdown;

  FIELDS(DailyTaskManager, (Component), countdown)
};

/// A developer's control that makes progress without playing.
class TestTask : public Component {
 public:
  static void AddUseItem() { PlayerDailyTaskDataManager::SaveItem(1, ItemType::Hammer); }

  FIELDS(TestTask, (Component))
};

}  // namespace zantrix
