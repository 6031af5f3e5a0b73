#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace zantrix {

/// Starts the level again, at the cost of a life.
class ButtonRetry : public Component, public IClickHandler {
 public:
  static inline Event<> OnRetry;

  void OnClick() override;

 private:
  void Retry();

  Ref<Node> popUp;

  FIELDS(ButtonRetry, (Component), popUp)
};

}  // namespace zantrix
