#pragma once

#include <memory>

#include "framework/prelude.h"
#include "meta/gifts/gift.h"

namespace zantrix {

/// The rules of the lucky wheel: a spin is earned by wins, and each needs more of them than the one before.
///
/// A spin is used up, and its prize owed, as soon as the wheel starts to turn; the prize is paid when it stops, or at
/// the next start of the home screen when the game was killed in between.
class WheelData {
 public:
  static constexpr int MAX_TARGET = 20;

  /// Raised when a spin has ended, and when the prize of one that was cut short is paid.
  static inline Event<> OnDataChange;

  /// The wins that the next spin needs.
  static int TargetWheel();
  /// The wins since the last spin.
  static int WinCount();
  static void SetWinCount(int value);
  static bool CanSpin() { return WinCount() >= TargetWheel(); }

  /// Counts the spin and keeps its prize as owed, in one save. Wins beyond the target are not carried over.
  static void OnSpinStart(const std::shared_ptr<IGift>& prize);
  /// Whether a started spin has a prize that is not yet paid.
  static bool OwesPrize();
  /// Grants the owed prize and forgets it, in one save. Returns it; null when none is owed or it cannot be read.
  static std::shared_ptr<IGift> PayPrize();
};

/// Counts the levels that are won while it lives.
class WheelCounter : public Component {
  void OnCreate() override;

  FIELDS(WheelCounter, (Component))
};

/// Pays, with its reward popup, the prize of a spin that a killed game left unpaid. It belongs on the home screen,
/// where every run begins.
class OwedWheelPrize : public Component {
  void OnStart() override;

  FIELDS(OwedWheelPrize, (Component))
};

}  // namespace zantrix
