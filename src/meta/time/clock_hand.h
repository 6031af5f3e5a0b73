#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Ticks the hand of a clock icon on by a quarter turn every second.
class ClockHand : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tick();

  Ref<Node> clockHand;
  /// In degrees.
  int angle = 0;

  FIELDS(ClockHand, (Component), clockHand, angle)
};

}  // namespace zantrix
