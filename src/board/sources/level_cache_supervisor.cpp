#include "board/sources/level_cache_supervisor.h"

#include "engine/device/preferences.h"
#include "level/end/button_back_to_home.h"
#include "level/end/button_retry.h"
#include "level/end/revive_controller.h"
#include "level/end/win_lose_manager.h"

namespace zantrix {
namespace {

constexpr auto kKeyHasSaved = "has_saved_level";

struct PendingLoss {
  bool pending = false;
};

void SetInLoseProgress(bool value) { Global<PendingLoss>().pending = value; }

}  // namespace

bool LevelCacheSupervisor::HasSave() { return Preferences::GetBool(kKeyHasSaved); }

void LevelCacheSupervisor::SetHasSave(bool value) { Preferences::SetBool(kKeyHasSaved, value); }

bool LevelCacheSupervisor::InLoseProgress() { return Global<PendingLoss>().pending; }

void LevelCacheSupervisor::OnCreate() {
  SetInLoseProgress(false);
  WinLoseManager::OnLose.Subscribe(this, [] { SetInLoseProgress(true); });
  ReviveController::OnRevive.Subscribe(this, [] { SetInLoseProgress(false); });
  ButtonRetry::OnRetry.Subscribe(this, [] {
    SetInLoseProgress(false);
    SetHasSave(false);
  });
  ButtonBackToHome::OnBackHome.Subscribe(this, Leave);
}

void LevelCacheSupervisor::Leave() {
  if (InLoseProgress()) SetHasSave(false);
}

}  // namespace zantrix
