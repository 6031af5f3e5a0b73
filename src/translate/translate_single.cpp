/*
 * Switches one text between its original and its translation, with a button placed behind the last
 * line. A click either shows a stored translation again or sends a request; the reply with the id
 * in `requestUuid` fills `translatedText` and leads to Revert. `SetStatus` alone makes visibility
 * and button follow the status. It dereferences `translatedText` for Revert, so that text must
 * exist first.
 */
#include "translate/translate_single.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "net/net_link.h"
#include "platform/ascii.h"
#include "translate/translated_text.h"

namespace zantrix {
namespace {

constexpr float kButtonGap = 5;
constexpr float kSmallestButton = 30;
constexpr float kButtonShareOfFont = 4.0f / 5;
constexpr float kSmallestFont = 24;
constexpr float kSmallestShareOfFont = 3.0f / 4;

}  // namespace

void TranslatableTextWidget::SetText(std::string value) {
  if (value == GetText()) return;
  Text::SetText(std::move(value));
  // Reset only after the new text is in place, since the button is laid out against its lines.
  translateBase->ResetData();
}

void GoogleClientTranslateSingle::OnCreate() {
  if (!originalText) originalText = Get<Text>();
  const Ref<Node> stock = translateButton ? nullptr : Assets::LoadTemplate("Translate Button");
  if (stock) translateButton = Instantiate(*stock, &originalText->GetNode()).Get<TranslateButton>();
  if (!translateButton) {
    Log::Error("Cannot find Translate Button in Resources!");
    return GetNode().DestroyNow();
  }
  translateButton->OnClick().Subscribe(this, [this] { OnTranslateButtonClick(); });
}

void GoogleClientTranslateSingle::OnEnable() {
  SCTranslateRsp::onGetDataEvent.Subscribe(this, [this](const Translation& reply) { OnGetTranslatedDataEvent(reply); });
  // A reply that came meanwhile was not heard.
  status == TranslateStatus::Translating ? ResetData() : SetStatus(status);
}

void GoogleClientTranslateSingle::ResetData() {
  // With the id cleared, a reply still on its way for the old text is ignored.
  requestUuid.clear();
  translatedOriginal.reset();
  // The text may be filled in before this has woken and has a button.
  if (translateButton) SetStatus(TranslateStatus::Translate);
}

void GoogleClientTranslateSingle::OnTranslateButtonClick() {
  if (platform::IsBlank(originalText->GetText()) || status == TranslateStatus::Translating) return;
  if (status == TranslateStatus::Revert) return SetStatus(TranslateStatus::Translate);
  // The kept translation is reused without a request while the original still reads the same; with
  // none kept, the empty optional equals no text.
  if (translatedOriginal == originalText->GetText()) return SetStatus(TranslateStatus::Revert);
  if (!NetLink::SessionActive()) return;

  const CSTranslateReq request(originalText->GetText());
  requestUuid = request.request_uuid;
  SetStatus(TranslateStatus::Translating);
  request.Send();
}

void GoogleClientTranslateSingle::OnGetTranslatedDataEvent(const Translation& translation) {
  if (requestUuid.empty() || translation.request_uuid != requestUuid) return;
  if (platform::IsBlank(originalText->GetText()) || platform::IsBlank(translation.text_translated)) return ResetData();
  if (!translatedText) MakeTranslationBesideOriginal();
  translatedText->SetText(translation.text_translated);
  translatedOriginal = originalText->GetText();
  SetStatus(TranslateStatus::Revert);
}

void GoogleClientTranslateSingle::MakeTranslationBesideOriginal() {
  const Node& original = originalText->GetNode();
  const float size = originalText->FontSize();
  translatedText = MakeTranslatedText(*originalText, original.Parent());
  // The lower limit is three quarters of the font size, but not below 24 unless the font itself is
  // smaller: 40 gives 30, 28 gives 24, 20 gives 20.
  translatedText->SetMinSize(std::floor(std::min(size, std::max(kSmallestFont, size * kSmallestShareOfFont))));

  Node& node = translatedText->GetNode();
  node.SetSiblingIndex(original.SiblingIndex() + 1);
  node.SetAnchoring(original.GetAnchoring());
  node.SetLocalRotation(original.LocalRotation());
  node.SetLocalScale(original.LocalScale());
}

void GoogleClientTranslateSingle::SetStatus(TranslateStatus value) {
  status = value;
  const bool showsTranslation = status == TranslateStatus::Revert;
  // Only the text component is switched off, not its node, which may also carry this component.
  originalText->SetEnabled(!showsTranslation);
  if (translatedText) translatedText->GetNode().SetActive(showsTranslation);
  translateButton->ShowButton(status);
  CalcTranslateButtonPosition(showsTranslation ? *translatedText : *originalText);
}

void GoogleClientTranslateSingle::CalcTranslateButtonPosition(const Text& shown) const {
  const float side = std::max(kSmallestButton, originalText->FontSize() * kButtonShareOfFont);
  const std::vector<Rect> lines = shown.Lines();
  // Font size 40 gives a side of 32, so for a last line ending at x 100 the button goes to 100 + 5
  // + 16 = 121. A text with no lines puts it at the origin.
  const Vec2 place =
      lines.empty() ? Vec2(0) : Vec2(lines.back().max.x + kButtonGap + side / 2, lines.back().Center().y);

  Node& button = translateButton->GetNode();
  button.SetParent(&shown.GetNode(), Keep::Local);
  button.SetSize(Vec2(side));
  button.SetLocalPosition({place, 0});
}

}  // namespace zantrix
