#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Shows the preview with which every level begins.
class StartLevelEvent : public Component {
 public:
  /// The preview is over and play can begin.
  static inline Event<> OnCompleteEvents;

  FIELDS(StartLevelEvent, (Component))
};

}  // namespace zantrix
