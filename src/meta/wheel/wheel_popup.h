#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "meta/wheel/picker_wheel.h"

namespace zantrix {

/// Offers the spin that is due and pays its slice. The spin is used up, and its slice owed, as the wheel starts to
/// turn, so that a game killed meanwhile neither spins again nor loses the prize.
class WheelPopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/WheelPopup.template";

 private:
  void OnEnable() override { RefreshAll(); }
  void OnStart() override;

  void RefreshAll();
  void RefreshButton(bool canSpin);
  void OnSpinStart(const WheelPiece& piece);
  void OnSpinEnd();

  Ref<PickerWheel> pickerWheel;
  Ref<Button> spinButton;
  /// Stands in the spin button's place.
  Ref<Node> lockButton;
  Ref<Text> info;
  Color levelColor;
  Color startSpinColor;
  Audio winAudio;

  FIELDS(WheelPopUp, (Component), pickerWheel, spinButton, lockButton, info, levelColor, startSpinColor, winAudio)
};

}  // namespace zantrix
