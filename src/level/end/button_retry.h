#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Starts the level again, at the cost of a life.
class ButtonRetry : public Component {
 public:
  static inline Event<> OnRetry;

  FIELDS(ButtonRetry, (Component))
};

}  // namespace zantrix
