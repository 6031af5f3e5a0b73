#pragma once

#include "meta/daily_tasks/task_progress.h"

namespace zantrix {

// The entries of `PlayerDailyTaskData::resultStreak`.
inline constexpr int kResultLost = 0;
inline constexpr int kResultWon = 1;

/// Measures today's progress towards a task.
class ITaskCondition {
 public:
  virtual ~ITaskCondition() = default;

  virtual bool IsCompleteTask() const = 0;
  virtual int Goal() const = 0;
  /// It may exceed the goal.
  virtual int Progress() const = 0;
};

/// A condition that is met when its progress reaches an authored number.
class BaseTaskCondition : public ITaskCondition {
 public:
  bool IsCompleteTask() const final { return Progress() >= goal; }
  int Goal() const final { return goal; }

 private:
  int goal = 0;

  FIELDS(BaseTaskCondition, (ITaskCondition), goal)
};

/// Uses of one power-up, or of all together.
class UseItemCondition : public BaseTaskCondition {
 public:
  int Progress() const override;

 private:
  ItemType type = ItemType::Hammer;

  FIELDS(UseItemCondition, (BaseTaskCondition), type)
};

/// Levels won.
class WinCondition : public BaseTaskCondition {
 public:
  int Progress() const override;

  FIELDS(WinCondition, (BaseTaskCondition))
};

/// The longest run of wins.
class WinStreakCondition : public BaseTaskCondition {
 public:
  int Progress() const override;

  FIELDS(WinStreakCondition, (BaseTaskCondition))
};

}  // namespace zantrix
