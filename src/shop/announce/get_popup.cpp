/*
 * Gathers in `types` the packs that are due when the home screen starts, shows them together in
 * one host popup, and turns to the piggy bank once `canShowPiggyBank` is set. `OnStart` has to
 * fill `types` before `ShowPopup` looks at it. The flag is set when the host closes, or at once if
 * no pack is due, and nothing here clears it again.
 */
#include "shop/announce/get_popup.h"

#include "player/database.h"
#include "sdk/config/game_configs.h"
#include "shop/day_number.h"
#include "shop/piggy_bank/piggy_bank_button.h"

namespace zantrix {
namespace {

struct Announcements {
  /// The host popup has closed, or was not needed, at some home start of this run.
  bool canShowPiggyBank = false;
};

void LetPiggyBankFollow() { Global<Announcements>().canShowPiggyBank = true; }

}  // namespace

bool GetPopup::IsUIPackEnabled() { return VarnokConfig::Instance<UIPackConfig>().enableUIPack; }

void GetPopup::OnCreate() { UIPack::OnClosed.Subscribe(this, LetPiggyBankFollow); }

void GetPopup::OnStart() {
  if (IsUIPackEnabled()) {
    AnnounceOnce(PackName::WelcomePack, Database::UIPackData().dayWelcomePack, DayNumber::Utc());
    AnnounceOnce(PackName::GreetingPack, Database::UIPackData().dayGreetingPack, DayNumber::Utc());
    // The mark here is a level, not a day. `SuperHexBundleReset` sets a new unlock level as a rest
    // begins, so a window that unlocks at 65 is announced once and the next window counts as a new
    // occasion.
    AnnounceOnce(PackName::SuperHexPack, Database::UIPackData().level, Database::SuperHexBundle().levelToUnlock);
  }
  StartRoutine(ShowPopup());
}

std::vector<PackEntry> GetPopup::OnSale(PackName name) const {
  std::vector<PackEntry> entries;
  for (const PackLevelUnlock& entry : packLevelUnlock) {
    if (entry.packName == name && entry.purchasable->Available()) entries.push_back(entry);
  }
  return entries;
}

template <class Mark>
void GetPopup::AnnounceOnce(PackName name, Mark& mark, Mark occasion) {
  const std::vector<PackEntry> entries = OnSale(name);
  // A pack that is not on sale leaves the mark untouched, so it can still be announced later on
  // the same occasion.
  if (mark == occasion || entries.empty()) return;
  types.insert(types.end(), entries.begin(), entries.end());
  mark = occasion;
  Database::SaveDataToServer();
}

Routine GetPopup::ShowPopup() {
  if (types.empty()) {
    LetPiggyBankFollow();
  } else {
    ShowPack();
  }
  co_await Until([] { return Global<Announcements>().canShowPiggyBank; });
  CheckPiggyBank();
}

void GetPopup::ShowPack() {
  const Ref<UIPack> host = PopUp::Get<UIPack>(true);
  // The callback carries its own copy of the list and so does not depend on this component.
  PopUp::Show(host).OnComplete(host, [host, entries = types] { host->ShowMultipleUIs(entries); });
}

void GetPopup::CheckPiggyBank() {
  const std::vector<PackEntry> entries = OnSale(PackName::PiggyBank);
  // The request is asked for only when there is an entry to show for it.
  if (entries.empty() || !PiggyBankDataManager::TakePopupRequest()) return;
  for (const PackEntry& entry : entries) PopUp::Show(PopUp::Obtain(entry.type, false));
}

}  // namespace zantrix
