#pragma once

#include <optional>

#include "framework/service.h"
#include "platform/vendors/haptics.h"

namespace zantrix {

/// Haptic feedback, with the player's switch for it.
class IVibration {
 public:
  static std::unique_ptr<IVibration> MakeDefault();
  virtual ~IVibration() = default;

  virtual bool Enable() = 0;
  /// Saves the switch too.
  virtual void SetEnable(bool value) = 0;

  void Light() { Vibrate(Haptic::LightImpact); }
  void Medium() { Vibrate(Haptic::MediumImpact); }
  void Heavy() { Vibrate(Haptic::HeavyImpact); }
  void Selection() { Vibrate(Haptic::Selection); }
  void Success() { Vibrate(Haptic::Success); }
  void Warning() { Vibrate(Haptic::Warning); }
  void Failure() { Vibrate(Haptic::Failure); }

 protected:
  using Haptic = platform::Haptic;

  virtual void Vibrate(Haptic haptic) = 0;
};

/// Passes the effects to the device while the switch is on.
class HapticVibration : public Component, public IService<IVibration> {
 public:
  bool Enable() override;
  void SetEnable(bool value) override;

 private:
  void OnCreate() override { Enable(); }
  void OnEnable() override;
  void OnDisable() override;
  void Vibrate(Haptic haptic) override;

  std::optional<bool> enable;

  FIELDS(HapticVibration, (Component))
};

}  // namespace zantrix
