#pragma once

#include "engine/tween/tween.h"
#include "meta/daily_tasks/task_catalogue.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zantrix {

class SimpleSlider;

/// A row of the task list.
class TaskElement : public Component {
 public:
  void Setup(const TaskData& task);

  bool IsClaimed() const { return taskData.Status() == TaskStatus::Claimed; }
  /// Stores the row's stars if they are due, and returns whether they were. Nothing shows until `ShowClaim`.
  bool CheckAndClaimStar() { return DailyTaskDataManager::Claim(taskData); }
  /// Flies the stars, as children of `starHolder`, to `target` and ticks the row.
  Tween ShowClaim(Node& starHolder, Node& target);

 private:
  void UpdateProgress();

  Ref<Text> description;
  Ref<Text> starText;
  Ref<Node> starTransform;
  Ref<Image> icon;
  Ref<SimpleSlider> progressBar;
  Ref<Text> progressGoal;
  Ref<Text> progressText;
  Ref<Node> completeTick;

  TaskData taskData;

  FIELDS(TaskElement, (Component), description, starText, starTransform, icon, progressBar, progressGoal, progressText,
         completeTick)
};

/// A row whose stars are taken by a tap, for a list that does not collect them by itself.
class DailyTaskElement : public Component {
 public:
  /// A tap calls `callback` with the stars.
  void SetUp(int stars, int current, int required, Handler<int> callback);

 private:
  int starGift = 0;
  int amountRequired = 0;
  int currentRequired = 0;
  Ref<Button> receivedStars;

  FIELDS(DailyTaskElement, (Component), starGift, amountRequired, currentRequired, receivedStars)
};

}  // namespace zantrix
