#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Leaves the level for the home screen.
class ButtonBackToHome : public Component {
 public:
  /// The level has been saved or cleared, and the home scene is yet to load.
  static inline Event<> OnBackHome;

  FIELDS(ButtonBackToHome, (Component))
};

}  // namespace zantrix
