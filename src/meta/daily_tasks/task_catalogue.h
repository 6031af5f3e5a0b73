#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "meta/daily_tasks/task_chests.h"
#include "meta/daily_tasks/task_conditions.h"

namespace zantrix {

/// Chooses a task's icon.
enum class TaskType { UseBoost, ClearLevel, ClearConsecutiveLevel };
ENUM_NAMES(TaskType, UseBoost, ClearLevel, ClearConsecutiveLevel)

/// Where a task stands today, in the order of the list.
enum class TaskStatus { Claimable, InProgress, Claimed };

/// One goal of the day.
struct TaskData {
  bool IsComplete() const { return condition->IsCompleteTask(); }
  int Goal() const { return condition->Goal(); }
  TaskStatus Status() const;

  /// Players' records hold it.
  int taskId = 0;
  TaskType taskType = TaskType::UseBoost;
  std::string description;
  std::shared_ptr<ITaskCondition> condition;
  int star = 0;
  /// Its own icon, for a task more particular than its kind, such as using one power-up; the kind's when empty.
  Sprite sprite;

  FIELDS(TaskData, (), taskId, taskType, description, condition, star, sprite)
};

/// The icon of a kind of task.
struct TaskTypeData {
  TaskType taskType = TaskType::UseBoost;
  Sprite sprite;

  FIELDS(TaskTypeData, (), taskType, sprite)
};

/// The catalogue, Data/DailyTaskData.asset.
struct TaskCollection {
  std::vector<TaskData> taskCollection;
  std::vector<TaskTypeData> taskTypeCollection;
  TaskChests chests;

  FIELDS(TaskCollection, (), taskCollection, taskTypeCollection, chests)
};

struct DailyTaskData {
  /// The top of the star bar.
  static constexpr int MAX_STAR = 150;
};

/// The catalogue's tasks and the stars that they have earned today.
class DailyTaskDataManager {
 public:
  static const std::vector<TaskData>& GetAllTask();
  /// Empty for a kind without one.
  static Sprite GetTaskIcon(TaskType taskType);

  static const TaskChests& Chests();
  static int Star();
  /// Takes the stars of a task that is complete and not yet claimed; returns whether it was.
  static bool Claim(const TaskData& task);
};

}  // namespace zantrix
