/*
 * Redraws a badge and a progress bar from WheelData, which gives them the numbers they show.
 */
#include "meta/wheel/wheel_display.h"

#include <algorithm>

#include <fmt/format.h>

#include "meta/wheel/wheel_data.h"

namespace zantrix {

void WheelDisplay::OnCreate() {
  WheelData::OnDataChange.Subscribe(this, [this] {
    // A disabled display can skip this, since OnEnable draws it anew.
    if (Enabled()) Display();
  });
}

void TagWheelDisplay::Display() { tagGo->SetActive(WheelData::CanSpin()); }

void TargetWheelDisplay::Display() {
  const int target = WheelData::TargetWheel();
  // Extra wins are cut off: 7 of 5 shows as 5/5.
  const int shown = std::min(WheelData::WinCount(), target);
  slider->SetMaxValue(static_cast<float>(target));
  slider->SetValue(static_cast<float>(shown));
  slider->GetNode().SetActive(shown > 0);
  info->SetText(fmt::format("{}/{}", shown, target));
}

}  // namespace zantrix
