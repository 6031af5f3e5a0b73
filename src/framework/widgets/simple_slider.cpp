/*
 * Turns a clamped value into a bar width by linear interpolation.
 */
#include "framework/widgets/simple_slider.h"

#include <algorithm>

namespace zantrix {

void SimpleSlider::SetValue(float newValue) {
  value = std::max(minValue, std::min(newValue, maxValue));
  const float deltaValue = maxValue - minValue;
  // With bounds 0 to 10, the value 4 gives 0.4, so widths from 20 to 120 yield 60.
  const float share = deltaValue > 0 ? (value - minValue) / deltaValue : 0;
  rectTransform->SetSizeDelta({minWidth + share * DeltaWidth(), rectTransform->SizeDelta().y});
}

}  // namespace zantrix
