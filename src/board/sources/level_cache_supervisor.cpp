#include "board/sources/level_cache_supervisor.h"

#include "engine/device/preferences.h"

namespace zantrix {
namespace {

constexpr auto kKeyHasSaved = "has_saved_level";

struct PendingLoss {
  bool pending = false;
};

}  // namespace

bool LevelCacheSupervisor::HasSave() { return Preferences::GetBool(kKeyHasSaved); }

void LevelCacheSupervisor::SetHasSave(bool value) { Preferences::SetBool(kKeyHasSaved, value); }

bool LevelCacheSupervisor::InLoseProgress() { return Global<PendingLoss>().pending; }

void LevelCacheSupervisor::OnCreate() { Global<PendingLoss>().pending = false; }

void LevelCacheSupervisor::Leave() {
  if (InLoseProgress()) SetHasSave(false);
}

}  // namespace zantrix
