/*
 * Provides the vibration service in two forms that save the player's switch under one key: a
 * default that only keeps the switch, and a component that drives the device. The component
 * prepares the device when enabled and releases it when disabled.
 */
#include "framework/audio/vibration.h"

#include "engine/device/vendor.h"
#include "framework/resource.h"

namespace zantrix {
namespace {

constexpr auto kVibrationKey = "GameVibration";

// The switch counts as on when no choice has been saved.
bool LoadSwitch() { return Resource<bool>::Load(kVibrationKey, true); }

platform::IHaptics& Device() { return Vendor<platform::IHaptics>::Get(); }

/// Keeps the switch and vibrates nothing.
class DummyVibration : public IVibration {
 public:
  bool Enable() override { return enable; }
  void SetEnable(bool value) override {
    enable = value;
    Resource<bool>::Save(kVibrationKey, value);
  }

 private:
  void Vibrate(Haptic /*haptic*/) override {}

  bool enable = LoadSwitch();
};

}  // namespace

std::unique_ptr<IVibration> IVibration::MakeDefault() { return std::make_unique<DummyVibration>(); }

// Reads the preference once and then answers from the copy, so a later save made elsewhere goes
// unnoticed.
bool HapticVibration::Enable() { return enable ? *enable : enable.emplace(LoadSwitch()); }

void HapticVibration::SetEnable(bool value) {
  enable = value;
  Resource<bool>::Save(kVibrationKey, value);
}

void HapticVibration::OnEnable() { Device().Prepare(); }

void HapticVibration::OnDisable() { Device().Release(); }

void HapticVibration::Vibrate(Haptic haptic) {
  // Asks Enable() instead of the field, which is empty until the first load.
  if (Enable()) Device().Play(haptic);
}

}  // namespace zantrix
