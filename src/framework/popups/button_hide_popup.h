#pragma once

#include "framework/popups/popup.h"

namespace zantrix {

/// Makes the button on its node close a popup.
class ButtonHidePopUp : public Component {
  void OnCreate() override;
  void Hide();

  /// By default the popup that the button is in.
  Ref<IPopUp> popUp;

  Tween hiding;

  FIELDS(ButtonHidePopUp, (Component), popUp)
};

}  // namespace zantrix
