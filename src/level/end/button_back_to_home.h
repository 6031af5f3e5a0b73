#pragma once

#include "engine/ui/pointer_handlers.h"
#include "framework/prelude.h"

namespace zantrix {

/// Leaves the level for the home screen.
class ButtonBackToHome : public Component, public IClickHandler {
 public:
  /// The level has been saved or cleared, and the home scene is yet to load.
  static inline Event<> OnBackHome;

  void OnClick() override;

 private:
  void Leave();

  /// Keeps the level in progress.
  bool isSave = true;

  FIELDS(ButtonBackToHome, (Component), isSave)
};

}  // namespace zantrix
