/*
 * Jumps to a chosen level and exports levels as text. The console command and the design button
 * both make the number the player's level, but the command reuses the running board where it can,
 * while the button loads the scene afresh.
 */
#include "level/debug/level_tools.h"

#include "board/level_manager.h"
#include "board/sources/level_cache_supervisor.h"
#include "board/sources/level_sources.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/audio/vibration.h"
#include "level/debug/debug_console.h"
#include "level/loading/loading.h"
#include "platform/ascii.h"
#include "player/database.h"

namespace zantrix {
namespace {

void OpenLevelScene(int level) {
  const auto play = [level] {
    Database::SetLevel(level);
    LevelManager::Instance()->LoadLevel(level);
  };
  // Bound to the app rather than to a component of the scene, which the load replaces.
  Loading::Instance()->LoadScene("InGame", {Owner::App(), play});
}

}  // namespace

void InGameCustomCommand::OnStart() {
  Get<DebugConsole>()->AddCommand("level", "Load selected level", {this, LoadLevel});
}

void InGameCustomCommand::LoadLevel(int level) {
  if (level < 1) return Log::Warning("There is no level {}", level);
  Database::SetLevel(level);
  // A level that has ended has its celebration or its popup up, which only a fresh scene is sure to be without.
  const auto manager = LevelManager::Instance();
  // Reloads in place only if a board exists, its queue is not stopped and no loss is in progress.
  if (manager && !manager->StopCheckQueue() && !LevelCacheSupervisor::InLoseProgress()) {
    manager->LoadLevel(level);
  } else {
    OpenLevelScene(level);
  }
}

void UILevelDesign::OnEnable() { tLevel->SetText("LEVEL"); }

void UILevelDesign::OnClick() {
  Service<IVibration>::Impl().Selection();
  // Text that does not parse becomes 0, which like any number below 1 selects the player's own
  // level.
  const int typed = platform::ParseTypedNumber<int>(tLevelSelect->Value()).value_or(0);
  OpenLevelScene(typed >= 1 ? typed : Database::Level());
}

void LevelConverter::Convert(std::string_view groupName, const Level& level) {
  // The copy takes the new name, so the caller's level keeps its own. Group "A" and level "7" give
  // a name that starts with "A_7".
  Level named = level;
  named.name = fmt::format("{}_{} ({})", groupName, level.name, TypeName(typeid(level)));
  text = ServerLevelFiles::Encode(named);
}

}  // namespace zantrix
