#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// Raises `onClick`. While it is not interactable it still catches the pointer, but no handler on its node hears of a
/// press or a click.
class Button : public Component, public IClickHandler {
 public:
  Event<> onClick;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  void OnClick() override { onClick.Raise(); }

 private:
  bool interactable = true;

  FIELDS(Button, (Component), interactable)
};

}  // namespace engine
