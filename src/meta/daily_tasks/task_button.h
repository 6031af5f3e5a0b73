#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class MonoCountdown;

/// Opens the daily tasks.
class DailyTaskButton : public Component, public IClickHandler {
 public:
  void OnClick() override;

  FIELDS(DailyTaskButton, (Component))
};

/// The badge that counts the complete tasks whose stars are waiting.
class DailyTaskNotification : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { OnNextDay(); }
  /// Counts after starting a new day if one is due.
  void OnNextDay();
  void Recount();

  Ref<Node> finishTaskBase;
  Ref<Text> finishTaskText;
  Ref<MonoCountdown> countdown;

  FIELDS(DailyTaskNotification, (Component), finishTaskBase, finishTaskText, countdown)
};

}  // namespace zantrix
