#pragma once

#include "engine/ui/text.h"
#include "translate/translate_button.h"
#include "translate/translate_messages.h"

namespace zantrix {

/// Gives one text a translate button of its own, which follows the text's last character.
class GoogleClientTranslateSingle : public Component {
 public:
  TranslateStatus Status() const { return status; }
  /// For when the text has changed: drops its translation and its request, and shows the original.
  void ResetData();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { SCTranslateRsp::onGetDataEvent.Unsubscribe(this); }

  void OnTranslateButtonClick();
  void OnGetTranslatedDataEvent(const Translation& translation);
  void MakeTranslationBesideOriginal();
  /// Shows the text that goes with `value`, and puts the button after it.
  void SetStatus(TranslateStatus value);
  void CalcTranslateButtonPosition(const Text& shown) const;

  Ref<Text> originalText;
  Ref<TranslateButton> translateButton;
  /// Holds the last translation, also while it is hidden.
  Ref<Text> translatedText;
  std::string requestUuid;
  /// The original that `translatedText` is a translation of.
  std::optional<std::string> translatedOriginal;
  TranslateStatus status = TranslateStatus::Translate;

  FIELDS(GoogleClientTranslateSingle, (Component), originalText, translateButton)
};

/// A text that tells its translate button when it is changed.
class TranslatableTextWidget : public Text {
 public:
  void SetText(std::string value) override;

 private:
  Ref<GoogleClientTranslateSingle> translateBase;

  FIELDS(TranslatableTextWidget, (Text), translateBase)
};

}  // namespace zantrix
