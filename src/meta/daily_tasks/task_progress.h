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
  /// Today's progress. That of an earlier day is cleared first.
  static const PlayerDailyTaskData& GetData();

  /// Counts `value` uses of one power-up; `All` is none.
  static void SaveItem(int value, ItemType itemType);
  static void SaveStreakWin();
  static void SaveStreakLose();

 private:
  void OnCreate() override;

  Ref<MonoCountdown> countdown;

  FIELDS(PlayerDailyTaskDataManager, (Component), countdown)
};

/// Starts the day's tasks afresh on the home screen.
class DailyTaskManager : public SerializedSingleton<DailyTaskManager> {
 public:
  /// Clears progress, stars and chests when they are of another day. Everything that uses them calls it first.
  /// A chest that was reached and not opened is paid.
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
