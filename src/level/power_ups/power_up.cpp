/*
 * Runs a power-up's button from its lock to the payment for a use. A tap takes the power-up in
 * hand, opens the offers when none is left, or puts away the one already held; the board input
 * that carries out the use calls `Completed`, which pays for it. The button is redrawn from the
 * player's level and count when it is enabled and on each level or power-up signal.
 */
#include "level/power_ups/power_up.h"

#include "board/level_manager.h"
#include "engine/ui/text.h"
#include "framework/widgets/ui_effect_manager.h"
#include "level/power_ups/power_up_manager.h"
#include "meta/coins/amount.h"
#include "meta/coins/resource_log.h"
#include "meta/gifts/gift.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {

void PowerUpBase::OnCreate() {
  MessageBus::Subscribe<LevelSignal>(this, [this](const LevelSignal&) { Refresh(); });
  MessageBus::Subscribe<PowerUpSignal>(this, [this](const PowerUpSignal&) { Refresh(); });
}

bool PowerUpBase::Available() const { return Database::Level() >= LevelUnlock(); }

bool PowerUpBase::IsCurrent() const { return PowerUpManager::Instance()->Current() == this; }

bool PowerUpBase::TakesTaps() const {
  return Available() && LevelManager::CurrentBoard() && !LevelManager::Instance()->IsLock();
}

void PowerUpBase::OnClick() {
  if (!TakesTaps()) return;
  PowerUpManager& manager = *PowerUpManager::Instance();
  // Has to come before the next check, which would otherwise stop a tap on the button whose own
  // power-up is in hand.
  if (IsCurrent()) return Cancel();
  if (manager.Current()) return;
  if (Value() < 1) return OnClickWhenEmptyValue();
  manager.SetCurrent(this);
  OnActivePowerUp.Raise(*this);
  OnClickWhenInactive();
}

void PowerUpBase::Cancel() {
  PowerUpManager& manager = *PowerUpManager::Instance();
  // A running strike calls `Completed` on the manager's current power-up when the blow lands, so
  // the power-up must stay current until then.
  if (manager.Inputs().Committed()) return;
  OnClickWhenActive();
  manager.SetCurrent(nullptr);
  OnCancelPowerUp.Raise();
}

void PowerUpBase::Completed() {
  LogResourceSpent("ingame_use_booster", "use_" + Name(), Name(), 1);
  // The use, the board that it changed, its task's credit and what it completes, a lesson for one, are one save: a
  // game killed at any moment has all of them or none.
  UserDataManager::Instance().SaveAsOne([this] {
    Spend();
    // For the hammer and the swap this switches the input off and turns the camera back, but the
    // manager holds the power-up until the strike or exchange clears it.
    OnClickWhenActive();
    OnCompletePowerUp.Raise();
    LevelManager::Instance()->Save();
  });
}

void PowerUpBase::Spend() {
  SetValue(Value() - 1);
  UpdateState();
  PlayerDailyTaskDataManager::SaveItem(1, TaskItem());
  OnSpent.Raise(*this);
}

void PowerUpBase::Refresh() {
  if (!Available()) return Lock();
  // The lock hides both the count and the add tag, so `UpdateState` must follow to bring one of
  // them back.
  Unlock();
  UpdateState();
}

void PowerUpBase::Lock() {
  uiEffectManager->Set([](UIEffect& effect) {
    effect.SetEnabled(true);
    effect.SetGrayscale(1);
    effect.SetMultiply(1);
    effect.SetBlur(1);
  });
  lockObj->SetActive(true);
  lockNumber->SetText(fmt::format("level {}", LevelUnlock()));
  number->SetActive(false);
  addTag->SetActive(false);
}

void PowerUpBase::Unlock() {
  uiEffectManager->Set([](UIEffect& effect) { effect.SetEnabled(false); });
  lockObj->SetActive(false);
}

void PowerUpBase::UpdateState() {
  number->SetActive(Value() > 0);
  addTag->SetActive(Value() <= 0);
  numberText->SetText(FormatAmount(Value()));
}

}  // namespace zantrix
