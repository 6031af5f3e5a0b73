#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Lets the player go on after a loss.
class ReviveController : public Component {
 public:
  /// A revive begins.
  static inline Event<> OnRevive;

  FIELDS(ReviveController, (Component))
};

}  // namespace zantrix
