#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace zantrix {

/// Goes on from a won level.
class ButtonNextLevel : public Component, public IClickHandler {
 public:
  /// Brings the coin counters up to date, and swaps `popUp` for the player's level behind the loading overlay.
  static void NextLevel(Ref<Node> popUp);

  void OnClick() override;

 private:
  Ref<Node> popUp;

  FIELDS(ButtonNextLevel, (Component), popUp)
};

}  // namespace zantrix
