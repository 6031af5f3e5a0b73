#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace zantrix {

class MonoCountdown;
class TaskElement;

/// Lists the day's tasks and, each time it is shown, collects the stars of those that are complete.
class TaskListBoard : public Component {
 public:
  /// Stars are flying from the rows to the bar.
  bool Collecting() const { return collection.Active(); }

 private:
  using Rows = std::vector<Ref<TaskElement>>;

  void OnEnable() override;
  void OnDisable() override;
  void OnNextDay();

  void LoadData();
  void Show();
  Routine ShowClaims();
  void MoveToBottom(Ref<TaskElement> row);
  void ResetBoard();

  Ref<ScrollView> scrollRect;
  Ref<Node> itemHolder;
  Ref<TaskElement> itemTemplate;
  Ref<Node> starBar;
  Ref<Node> starHolder;
  Ref<MonoCountdown> countdown;

  /// From top to bottom.
  Rows items;
  /// Rows whose stars are stored and have yet to fly.
  Rows claimed;
  Tween collection;

  FIELDS(TaskListBoard, (Component), scrollRect, itemHolder, itemTemplate, starBar, starHolder, countdown)
};

}  // namespace zantrix
