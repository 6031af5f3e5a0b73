#pragma once

#include "engine/core/component.h"

namespace engine {

/// Shows a value by stretching `fill` over that share of its parent's width, whatever the width is.
class Slider : public Component {
 public:
  float Value() const { return value; }
  /// Clamps to the bounds.
  void SetValue(float newValue);
  float MinValue() const { return minValue; }
  void SetMinValue(float bound);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float bound);

 private:
  void OnEnable() override { SetValue(value); }

  Ref<Node> fill;
  float minValue = 0;
  float maxValue = 1;
  float value = 0;

  FIELDS(Slider, (Component), fill, minValue, maxValue, value)
};

}  // namespace engine
