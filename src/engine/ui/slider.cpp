/*
 * Clamps a value to its bounds and stretches the fill's right anchor to match.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float newValue) {
  value = std::max(minValue, std::min(newValue, maxValue));
  Anchoring anchoring = fill->GetAnchoring();
  // With bounds 2 and 6, a value of 3 gives 0.25; equal bounds give 0 instead of dividing by zero.
  anchoring.anchorMax.x = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  fill->SetAnchoring(anchoring);
  fill->SetActive(value > minValue);
}

void Slider::SetMinValue(float bound) {
  minValue = bound;
  SetValue(value);
}

void Slider::SetMaxValue(float bound) {
  maxValue = bound;
  SetValue(value);
}

}  // namespace engine
