#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// The rules of the lucky wheel: a spin is earned by wins, and each needs more of them than the one before.
class WheelData {
 public:
  static constexpr int MAX_TARGET = 20;

  /// Raised when a spin has ended.
  static inline Event<> OnDataChange;

  /// The wins that the next spin needs.
  static int TargetWheel();
  /// The wins since the last spin.
  static int WinCount();
  static void SetWinCount(int value);
  static bool CanSpin() { return WinCount() >= TargetWheel(); }

  /// Counts the spin. Wins beyond the target are not carried over.
  static void OnSpinEnd();
};

/// Counts the levels that are won while it lives.
class WheelCounter : public Component {
  void OnCreate() override;

  FIELDS(WheelCounter, (Component))
};

}  // namespace zantrix
