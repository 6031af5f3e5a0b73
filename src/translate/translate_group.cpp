/*
 * Runs one translate button over many texts, each wrapped in a `TranslateUnit`. A click sends one
 * request per text that needs it, and `requestingUuidList` holds the ids still unanswered. A reply
 * that matches one is handed to the units, and the last one turns the status to Revert. Reverting
 * empties that list, so late replies match nothing. Replies are heard only between `OnEnable` and
 * `OnDisable`.
 */
#include "translate/translate_group.h"

#include <algorithm>

#include "net/net_link.h"

namespace zantrix {

void TextWidget_GCT::SetText(std::string value) {
  // Setting the same text again raises no event, so a shown translation is not dropped for
  // nothing.
  if (value == GetText()) return;
  Text::SetText(std::move(value));
  OnTextChangedEvent.Raise();
}

void GoogleClientTranslateGroup::OnCreate() {
  if (needTranslateList.empty()) {
    Log::Warning("The group does not have any texts that need to be translated - Destroy Group..");
    return GetNode().Destroy();
  }
  std::erase(needTranslateList, nullptr);
  for (Text* text : needTranslateList) translateUnitList.emplace_back(*text);
}

void GoogleClientTranslateGroup::OnStart() {
  SetStatus(TranslateStatus::Translate);
  for (const Ref<Text>& text : needTranslateList) {
    if (const auto watched = text.As<TextWidget_GCT>())
      watched->OnTextChangedEvent.Subscribe(this, [this] { RefreshStatus(); });
  }
  translateButton->OnClick().Subscribe(this, [this] { OnClickTranslateButton(); });
}

void GoogleClientTranslateGroup::OnEnable() {
  // Replies that came while this was disabled were not heard, so a status still at Translating
  // would never end; `RefreshStatus` takes it back to the originals.
  RefreshStatus();
  SCTranslateRsp::onGetDataEvent.Subscribe(this, [this](const Translation& reply) { OnGetTranslatedData(reply); });
}

void GoogleClientTranslateGroup::AddNewText(Text& text) {
  if (std::ranges::any_of(translateUnitList, [&](const TranslateUnit& unit) { return unit.IsFor(text); })) return;
  needTranslateList.emplace_back(text);
  translateUnitList.emplace_back(text);
}

void GoogleClientTranslateGroup::ResetData() { std::ranges::for_each(translateUnitList, &TranslateUnit::ResetData); }

void GoogleClientTranslateGroup::SetStatus(TranslateStatus value) {
  status = value;
  if (translateButton) translateButton->ShowButton(status);
}

void GoogleClientTranslateGroup::OnClickTranslateButton() {
  // A click while requests are out cancels them, as `Revert` covers Translating too.
  status == TranslateStatus::Translate ? TranslatePieceByPiece() : Revert();
}

void GoogleClientTranslateGroup::TranslatePieceByPiece() {
  if (!NetLink::SessionActive()) return Log::Warning("Session is not available!");
  for (TranslateUnit& unit : translateUnitList) {
    unit.NeedTranslate() ? Request(unit) : unit.TranslateDependOnData();
  }
  // With nothing sent there is no reply to wait for, so the status skips Translating.
  SetStatus(requestingUuidList.empty() ? TranslateStatus::Revert : TranslateStatus::Translating);
}

void GoogleClientTranslateGroup::Translate() {
  if (!NetLink::SessionActive() || std::ranges::none_of(translateUnitList, &TranslateUnit::NeedTranslate)) {
    return TranslatePieceByPiece();
  }
  for (TranslateUnit& unit : translateUnitList) {
    if (unit.NeedTranslate()) Request(unit);
  }
  SetStatus(TranslateStatus::Translating);
}

void GoogleClientTranslateGroup::Request(TranslateUnit& unit) {
  const CSTranslateReq request = unit.PrepareMessage();
  requestingUuidList.push_back(request.request_uuid);
  request.Send();
}

void GoogleClientTranslateGroup::OnGetTranslatedData(const Translation& translation) {
  if (std::erase(requestingUuidList, translation.request_uuid) == 0) return;
  for (TranslateUnit& unit : translateUnitList) unit.Take(translation);
  // Of two requests, the first reply shows its text at once but leaves one id, so the button stays
  // at Translating until the second.
  if (requestingUuidList.empty()) SetStatus(TranslateStatus::Revert);
}

void GoogleClientTranslateGroup::RefreshStatus() {
  const bool isStale =
      status == TranslateStatus::Revert && std::ranges::any_of(translateUnitList, &TranslateUnit::HasChanged);
  if (isStale || status == TranslateStatus::Translating) Revert();
}

void GoogleClientTranslateGroup::Revert() {
  requestingUuidList.clear();
  std::ranges::for_each(translateUnitList, &TranslateUnit::Revert);
  SetStatus(TranslateStatus::Translate);
}

}  // namespace zantrix
