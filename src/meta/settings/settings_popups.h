#pragma once

#include "framework/popups/popup.h"

namespace zantrix {

/// The settings of the home screen.
class UIHomeSetting : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UIHomeSetting";

  FIELDS(UIHomeSetting, (Component))
};

/// The settings within a level, with the ways out of it.
class UIInGameSetting : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UIInGameSetting";

  FIELDS(UIInGameSetting, (Component))
};

}  // namespace zantrix
