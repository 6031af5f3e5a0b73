#include "board/sources/level_cache_supervisor.h"

#include "engine/device/preferences.h"
#include "level/end/button_back_to_home.h"
#include "level/end/button_retry.h"
#include "level/end/revive_controller.h"
#include "level/end/win_lose_manager.h"
#include "player/database.h"

namespace zantrix {
namespace {

constexpr auto kKeyHasSaved = "has_saved_level";

void SetInLoseProgress(bool value) {
  if (Database::PendingLoss() != value) Database::SetPendingLoss(value);
}

}  // namespace

bool LevelCacheSupervisor::HasSave() { return Preferences::GetBool(kKeyHasSaved) && !InLoseProgress(); }

void LevelCacheSupervisor::SetHasSave(bool value) { Preferences::SetBool(kKeyHasSaved, value); }

bool LevelCacheSupervisor::FlagDamaged() {
  return Preferences::Has(kKeyHasSaved) && !Preferences::FindInt(kKeyHasSaved);
}

bool LevelCacheSupervisor::InLoseProgress() { return Database::PendingLoss(); }

void LevelCacheSupervisor::SettleLoss() { SetInLoseProgress(false); }

void LevelCacheSupervisor::OnCreate() {
  // A loss that is still pending here was left by a killed game; the lives consumer charges it.
  WinLoseManager::OnLose.Subscribe(this, [] { SetInLoseProgress(true); });
  ReviveController::OnRevive.Subscribe(this, SettleLoss);
  // The lives consumer ends a loss that the retry pays for, once it has read it.
  ButtonRetry::OnRetry.Subscribe(this, [] { SetHasSave(false); });
  ButtonBackToHome::OnBackHome.Subscribe(this, Leave);
}

void LevelCacheSupervisor::Leave() {
  if (InLoseProgress()) SetHasSave(false);
}

}  // namespace zantrix
