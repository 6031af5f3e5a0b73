/*
 * Puts a level written as YAML text in place of the game's own and plays it through the driver.
 * Play stores the text and registers a level source that reads it through a pointer, then opens
 * the level and settles. Deal and Place act on the tray of the level that Play opened, and Stacks
 * reads its board back as text.
 */
#include "support/level_fixture.h"

#include "board/data/level_file.h"
#include "board/sources/level_cache_supervisor.h"
#include "board/sources/level_sources.h"
#include "engine/device/preferences.h"

namespace zantrix {
namespace {

struct LevelsFromText : Object, ILevelAsset {
  std::shared_ptr<Level> Load(int level) override { return ParseLevel(*yaml, fmt::format("level {}", level)); }

  // Not owned: the string must outlive every Load, which parses it afresh each time.
  const std::string* yaml = nullptr;
};

void Serve(const std::string& yaml) {
  LevelsFromText& levels = Global<LevelsFromText>();
  levels.yaml = &yaml;
  Service<ILevelAsset>::Set(levels);
  // Set again after each scene load, so that a source registered while loading does not stay in
  // place.
  Scenes::OnLoaded.Subscribe(levels, [&levels](const std::string&) { Service<ILevelAsset>::Set(levels); });
}

}  // namespace

void LevelTest::Play(std::string_view yaml, int number) {
  if (!driver) Start();
  // Only the first text registers the source. Later calls change the string that it already points
  // to, so the next Load parses the new level.
  if (std::exchange(levelText, yaml).empty()) {
    Serve(levelText);
    auto& beforeStart = driver->Options().beforeStart;
    beforeStart = [this, earlier = beforeStart] {
      if (earlier) earlier();
      Serve(levelText);
    };
  }
  for (const auto* kind : {"GLASS", "LOCK_CHAIN", "ROOF", "WOOD", "PORTAL"}) {
    if (cellsExplained) Preferences::SetInt(fmt::format("TUT_{}_TILE", kind), 1);
  }
  for (const auto* powerUp : {"Hammer", "SwapTile", "Refresh"}) {
    if (powerUpsAnnounced) Preferences::SetBool(fmt::format("{}HasShown", powerUp), true);
  }
  // Each level given here begins afresh, whatever the last one left in progress.
  LevelCacheSupervisor::SetHasSave(false);
  GoToLevel(*driver, number);
  driver->Settle();
}

// Empties every slot before dealing, and returns only once the tray has stopped dealing.
void LevelTest::Deal(const std::vector<std::string_view>& stacks) {
  SpawnerEntity& tray = *Manager().GetSpawnerEntity();
  for (const auto& slot : tray.BoundingBoxes()) {
    for (const auto& piece : slot->Entities()) piece->Recycle();
    slot->SetEntities({});
    slot->HideTopCountImmediate();
  }
  std::vector<HexColors> colors;
  std::ranges::transform(stacks, std::back_inserter(colors), ParseColors);
  tray.Execute(colors);
  driver->WaitUntil([&] { return !tray.Dealing(); });
}

void LevelTest::Place(std::string_view stack, int cell) {
  Deal({stack});
  Drop(*driver, 0, cell);
  driver->Settle();
}

// One entry per cell, in the board's order: three empty cells give "- - -".
std::string LevelTest::Stacks() {
  std::vector<std::string> stacks;
  for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
    stacks.push_back(cell->Empty() ? "-" : FormatColors(cell->Colors()));
  }
  return fmt::format("{}", fmt::join(stacks, " "));
}

}  // namespace zantrix
