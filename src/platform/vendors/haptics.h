#pragma once

namespace platform {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Failure };

/// The device's haptic feedback. A device without any does nothing, and does not fall back on a plain vibration.
class IHaptics {
 public:
  virtual ~IHaptics() = default;

  virtual void Prepare() = 0;
  virtual void Release() = 0;
  virtual void Play(Haptic haptic) = 0;
};

}  // namespace platform
