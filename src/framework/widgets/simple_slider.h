#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Shows a value as the width of a rectangle.
class SimpleSlider : public Component {
 public:
  float Value() const { return value; }
  /// Clamps to the bounds and redraws the bar. An empty range shows the least width.
  void SetValue(float newValue);

  // A new bound shows with the next value.
  float MinValue() const { return minValue; }
  void SetMinValue(float bound) { minValue = bound; }
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float bound) { maxValue = bound; }

  float DeltaWidth() const { return maxWidth - minWidth; }

 private:
  Ref<Node> rectTransform;
  float minWidth = 0;
  float maxWidth = 0;
  float minValue = 0;
  float maxValue = 1;
  float value = 0;

  FIELDS(SimpleSlider, (Component), rectTransform, minWidth, maxWidth, minValue, maxValue, value)
};

}  // namespace zantrix
