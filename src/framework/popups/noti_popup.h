#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/popups/popup.h"

namespace zantrix {

/// A line of news that lies over the screen for a moment and lets the pointer through.
class NotiPopUp : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Assets/Zantrix/Templates/UI/NotiPopUp.template";

  static constexpr float kToastSeconds = 0.5f;
  /// Above every popup, those of fixed layers too, so that one that opens after it does not cover the news. It lets
  /// the pointer through, so it is in no one's way there.
  static constexpr int kLayer = 1000;

  /// Shows the scene's toast with this text, and hides it again after a moment.
  static void Flash(std::string text, float seconds = kToastSeconds);

  void SetText(std::string value) { notiText->SetText(std::move(value)); }

 private:
  Ref<Text> notiText;

  FIELDS(NotiPopUp, (Component), notiText)
};

}  // namespace zantrix
