/*
 * Announces newly usable power-ups one at a time through a single popup. The completed start of a
 * level makes OnShowUnlockPopup look for one that is due, and Announce puts it at the end of the
 * popup's queue. ShowNext takes the front entry, shows it and sets its preference; a claim then
 * hides the popup, raises OnTutorial and calls ShowNext again until the queue is empty.
 */
#include "level/power_ups/unlocks.h"

#include "engine/core/scenes.h"
#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/power_ups/power_up_buttons.h"
#include "level/start/start_level_event.h"

namespace zantrix {
namespace {

template <class Unlock>
bool AnnounceIfDue() {
  // Shared, because the queue keeps it after this function has returned.
  auto unlock = std::make_shared<const Unlock>();
  if (!unlock->IsAvailable()) return false;
  PowerUpUnlockPopUp::Announce(std::move(unlock));
  return true;
}

}  // namespace

bool IUnlockPowerUp::IsShow() const { return Preferences::GetBool(Key()); }
void IUnlockPowerUp::SetShow(bool shown) const { Preferences::SetBool(Key(), shown); }

bool HammerUnlock::IsUnlock() const { return DestroyAllStackInTile::IsUnlock(); }
bool SwapTileUnlock::IsUnlock() const { return SwapStackInTile::IsUnlock(); }
bool RefreshUnlock::IsUnlock() const { return SwapStackInBoundingBox::IsUnlock(); }

void PowerUpUnlockPopUp::Announce(std::shared_ptr<const IUnlockPowerUp> unlock, Owner owner,
                                  std::function<void()> onClaim) {
  const auto popUp = PopUp::Get<PowerUpUnlockPopUp>();
  popUp->pending.push_back({std::move(unlock), owner, std::move(onClaim)});
  // One popup serves every announcement, so a second shown at once would replace the first unseen.
  if (!popUp->showing) popUp->ShowNext();
}

bool PowerUpUnlockPopUp::Busy() {
  const auto popUp = Scenes::Find<PowerUpUnlockPopUp>(Search::All);
  return popUp && (popUp->showing || !popUp->pending.empty());
}

void PowerUpUnlockPopUp::Withdraw() {
  const auto popUp = Scenes::Find<PowerUpUnlockPopUp>(Search::All);
  if (!popUp) return;
  // The queue and the claim subscriptions go before the hide, so a ShowNext that ran as the popup
  // closes would find nothing to show.
  popUp->pending.clear();
  OnTutorial.Clear();
  if (popUp->showing) PopUp::Hide(popUp).Complete();
}

void PowerUpUnlockPopUp::ShowNext() {
  if (pending.empty()) return;
  // Moved out first, since pop_front destroys the entry.
  const Pending next = std::move(pending.front());
  pending.pop_front();
  SettingInfo(*next.unlock);
  showing = true;
  PopUp::Show(this);
  next.unlock->SetShow(true);
  if (next.onClaim) OnTutorial.Subscribe(next.owner, next.onClaim);
}

void PowerUpUnlockPopUp::OnCreate() {
  claimBut->onClick.Subscribe(this, [this] { StartTutorial(); });
}

void PowerUpUnlockPopUp::SettingInfo(const IUnlockPowerUp& unlock) {
  namePowerUp->SetText(std::string(unlock.Name()));
  description->SetText(std::string(unlock.Description()));
  // The cast gives null for every other type, so only the matching picture is active.
  hammer->SetActive(dynamic_cast<const HammerUnlock*>(&unlock));
  swap->SetActive(dynamic_cast<const SwapTileUnlock*>(&unlock));
  refresh->SetActive(dynamic_cast<const RefreshUnlock*>(&unlock));
}

void PowerUpUnlockPopUp::StartTutorial() {
  PopUp::Hide(this).OnComplete(this, [this] {
    OnTutorial.Raise();
    // Cleared before ShowNext, which subscribes the next claim's callback; clearing afterwards
    // would drop that one.
    OnTutorial.Clear();
    ShowNext();
  });
}

void UnlockPowerUpEvent::OnCreate() { StartLevelEvent::OnCompleteEvents.Subscribe(this, OnShowUnlockPopup); }

void UnlockPowerUpEvent::OnShowUnlockPopup() {
  // At most one announcement is made for each level start. If the hammer and the swap are both
  // due, the hammer is announced now and the swap stays due for a later start.
  if (AnnounceIfDue<HammerUnlock>() || AnnounceIfDue<SwapTileUnlock>()) return;
  AnnounceIfDue<RefreshUnlock>();
}

}  // namespace zantrix
