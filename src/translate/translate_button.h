#pragma once

#include "engine/ui/button.h"
#include "framework/prelude.h"

namespace zantrix {

/// Named for what the button offers: the original is shown, a request is out, or the translation is shown.
enum class TranslateStatus { Translate, Translating, Revert };

/// The button beside a text that can be translated, with a marker for each status.
class TranslateButton : public Component {
 public:
  Event<>& OnClick() const { return button->onClick; }

  /// Shows the marker of `status` alone.
  void ShowButton(TranslateStatus status) const {
    translateGo->SetActive(status == TranslateStatus::Translate);
    translatingGo->SetActive(status == TranslateStatus::Translating);
    revertGo->SetActive(status == TranslateStatus::Revert);
  }

 private:
  Ref<Button> button;
  Ref<Node> translateGo;
  Ref<Node> translatingGo;
  Ref<Node> revertGo;

  FIELDS(TranslateButton, (Component), button, translateGo, translatingGo, revertGo)
};

}  // namespace zantrix
