/*
 * Once start-up completes, compares the app's version with the configured minimum and target, and
 * spawns a prompt when it is below either. The minimum takes precedence and asks for `ShowOkOnly`;
 * the target alone asks for `ShowOkCancel`. The prompt takes its texts from a table by the
 * device's language, and its update buttons open the store.
 */
#include "sdk/update/force_update.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "platform/ascii.h"
#include "sdk/config/sdk_configs.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/varnok_main.h"

namespace varnok {
namespace {

using engine::Assets;
using engine::Device;

/// Takes the text up to the first dot, and the dot; afterwards there is no text when that was the last part.
std::optional<int> TakePart(std::optional<std::string_view>& version) {
  // Without a dot the whole text is the part. "1.10.2" gives 1 and leaves "10.2"; "2" gives 2 and
  // leaves no text, which ends the loop in `CompareVersion`.
  const std::string_view part = version->substr(0, version->find('.'));
  version = part.size() < version->size() ? std::optional(version->substr(part.size() + 1)) : std::nullopt;
  return platform::ParseNumber<int>(part);
}

}  // namespace

void CorePopupForceUpdate::Init() {
  VarnokMain::OnInitComplete.Subscribe(engine::Owner::App(),
                                       [] { VGameObj::Instance().AddIfNotExist<CorePopupForceUpdate>(); });
}

int CorePopupForceUpdate::CompareVersion(std::string_view first, std::string_view second) {
  // Parts compare as numbers, so "1.10" is above "1.9". The loop ends with the shorter version, so
  // "1.2" and "1.2.5" count as equal.
  for (std::optional a = first, b = second; a && b;) {
    const std::optional<int> ours = TakePart(a), theirs = TakePart(b);
    // `OnStart` tests for 1, so a part that is not a number does not raise a prompt.
    if (!ours || !theirs) return -1;
    if (ours != theirs) return ours > theirs ? 1 : -1;
  }
  return 0;
}

void CorePopupForceUpdate::OnStart() {
  const auto& config = VarnokConfig::Instance<ForceUpdateConfig>();
  const bool belowMinimum = CompareVersion(config.v_core_popupUpdate_minVersion_android, Device::AppVersion()) == 1;
  const bool belowTarget = CompareVersion(config.v_core_popupUpdate_targetVersion_android, Device::AppVersion()) == 1;
  if (!belowMinimum && !belowTarget) return;

  const auto prompt = Assets::Spawn("VarnokPopupForceUpdate").Get<VarnokPopupForceUpdate>();
  belowMinimum ? prompt->ShowOkOnly() : prompt->ShowOkCancel();
  prompt->UpdateUI();
}

void VarnokPopupForceUpdate::OnCreate() {
  GetNode().MakePersistent();
  for (engine::Button* button : updateButtons) button->onClick.Subscribe(this, &ButtonUpdate);
  cancelButton->onClick.Subscribe(this, [this] { ButtonCancel(); });
}

void VarnokPopupForceUpdate::ShowChoices(bool canCancel) const {
  groupOkCancel->SetActive(canCancel);
  groupOk->SetActive(!canCancel);
}

void VarnokPopupForceUpdate::UpdateUI() const {
  const auto& table = Assets::Data<VarnokPopupForceUpdateLanguage>("VarnokPopupForceUpdateLanguage").localizeInfos;
  const auto texts = std::ranges::find(table, Device::Facts().language.name, &LocalizeInfo::language);
  // Without an entry for the language, the prompt keeps the texts it already has.
  if (texts == table.end()) return;
  textTitle->SetText(texts->title);
  textUpdate->SetText(texts->update);
  textUpdate1->SetText(texts->update);
  textCancel->SetText(texts->cancel);
}

void VarnokPopupForceUpdate::ButtonUpdate() {
  const std::string& store = VarnokConfig::Instance<ForceUpdateConfig>().v_core_popupUpdate_url_store_android;
  // With no link configured, the Android store's page for this very app is opened.
  Device::OpenLink(store.empty() ? "market://details?id=" + Device::AppIdentifier() : store);
}

}  // namespace varnok
