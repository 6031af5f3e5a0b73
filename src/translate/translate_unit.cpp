/*
 * Keeps one text's translation and lays it over the original as a child node. `PrepareMessage`
 * records the text and the request id, `Take` stores the matching reply, and
 * `TranslateDependOnData` shows it only if the text has not changed since.
 */
#include "translate/translate_unit.h"

#include <algorithm>
#include <cmath>

#include "platform/ascii.h"
#include "translate/translated_text.h"

namespace zantrix {

bool TranslateUnit::NeedTranslate() const {
  return originalText && !platform::IsBlank(originalText->GetText()) &&
         (platform::IsBlank(data.translatedText) || HasChanged());
}

CSTranslateReq TranslateUnit::PrepareMessage() {
  CSTranslateReq request(originalText->GetText());
  // The text is kept with its tags, which the request leaves out, because `HasChanged` compares it
  // with the raw text.
  data = {.requestUuid = request.request_uuid, .originText = originalText->GetText()};
  return request;
}

void TranslateUnit::Take(const Translation& translation) {
  if (translation.request_uuid != data.requestUuid) return;
  data.translatedText = translation.text_translated;
  TranslateDependOnData();
}

void TranslateUnit::TranslateDependOnData() {
  if (HasChanged() || platform::IsBlank(data.translatedText)) return ResetData();
  if (!translatedText) SpawnText();
  translatedText->GetNode().SetActive(true);
  translatedText->SetText(data.translatedText);
  // Hidden by alpha and not by deactivating the node, since the translation sits under that node.
  originalText->SetAlpha(0);
}

void TranslateUnit::SpawnText() {
  constexpr float kSmallestShare = 3.0f / 5;
  // Read before the alpha goes to 0, as `Revert` puts this value back.
  defaultTextAlpha = originalText->Alpha();
  translatedText = MakeTranslatedText(*originalText, &originalText->GetNode());
  translatedText->GetNode().SetAnchoring(Anchoring::Stretched());
  translatedText->SetWrap(true);
  translatedText->SetMinSize(std::max(1.0f, std::floor(originalText->FontSize() * kSmallestShare)));
}

void TranslateUnit::Revert() {
  if (!translatedText) return;
  translatedText->GetNode().SetActive(false);
  originalText->SetAlpha(defaultTextAlpha);
}

void TranslateUnit::ResetData() {
  data = {.originText = originalText ? originalText->GetText() : ""};
  Revert();
}

}  // namespace zantrix
