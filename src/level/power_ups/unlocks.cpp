#include "level/power_ups/unlocks.h"

#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/power_ups/power_up_buttons.h"
#include "level/start/start_level_event.h"

namespace zantrix {
namespace {

bool AnnounceIfDue(const IUnlockPowerUp& unlock) {
  if (!unlock.IsAvailable()) return false;
  PowerUpUnlockPopUp::Announce(unlock);
  return true;
}

}  // namespace

bool IUnlockPowerUp::IsShow() const { return Preferences::GetBool(Key()); }
void IUnlockPowerUp::SetShow(bool shown) const { Preferences::SetBool(Key(), shown); }

bool HammerUnlock::IsUnlock() const { return DestroyAllStackInTile::IsUnlock(); }
bool SwapTileUnlock::IsUnlock() const { return SwapStackInTile::IsUnlock(); }
bool RefreshUnlock::IsUnlock() const { return SwapStackInBoundingBox::IsUnlock(); }

void PowerUpUnlockPopUp::Announce(const IUnlockPowerUp& unlock) {
  const auto popUp = PopUp::Get<PowerUpUnlockPopUp>();
  popUp->SettingInfo(unlock);
  PopUp::Show(popUp);
  unlock.SetShow(true);
}

void PowerUpUnlockPopUp::OnCreate() {
  claimBut->onClick.Subscribe(this, [this] { StartTutorial(); });
}

void PowerUpUnlockPopUp::SettingInfo(const IUnlockPowerUp& unlock) {
  namePowerUp->SetText(std::string(unlock.Name()));
  description->SetText(std::string(unlock.Description()));
  hammer->SetActive(dynamic_cast<const HammerUnlock*>(&unlock));
  swap->SetActive(dynamic_cast<const SwapTileUnlock*>(&unlock));
  refresh->SetActive(dynamic_cast<const RefreshUnlock*>(&unlock));
}

void PowerUpUnlockPopUp::StartTutorial() {
  PopUp::Hide(this).OnComplete(this, [] {
    OnTutorial.Raise();
    OnTutorial.Clear();
  });
}

void UnlockPowerUpEvent::OnCreate() { StartLevelEvent::OnCompleteEvents.Subscribe(this, OnShowUnlockPopup); }

void UnlockPowerUpEvent::OnShowUnlockPopup() {
  if (AnnounceIfDue(HammerUnlock()) || AnnounceIfDue(SwapTileUnlock())) return;
  AnnounceIfDue(RefreshUnlock());
}

}  // namespace zantrix
