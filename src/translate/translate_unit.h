#pragma once

#include "engine/ui/text.h"
#include "translate/translate_button.h"
#include "translate/translate_messages.h"

namespace zantrix {

/// One text of a group, with the translation that is laid over it.
class TranslateUnit {
 public:
  explicit TranslateUnit(Text& original) : originalText(original), data{.originText = original.GetText()} {}

  bool IsFor(const Text& text) const { return originalText == &text; }
  bool HasChanged() const { return !originalText || originalText->GetText() != data.originText; }
  bool NeedTranslate() const;

  /// The request for the text as it now is. What was known of an earlier text is dropped.
  CSTranslateReq PrepareMessage();
  /// Shows the translation when it answers this unit's request.
  void Take(const Translation& translation);
  /// Shows the stored translation, if it is one of the present text.
  void TranslateDependOnData();
  void Revert();
  void ResetData();

 private:
  struct TranslateData {
    std::string requestUuid;
    std::string originText;
    std::string translatedText;
  };

  void SpawnText();

  Ref<Text> originalText;
  Ref<Text> translatedText;
  TranslateData data;
  float defaultTextAlpha = 1;
};

}  // namespace zantrix
