#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/level_manager.h"
#include "drive/board.h"
#include "support/fixtures.h"

namespace zantrix {

/// The whole game, playing levels that the test gives as text (docs/levels.md) in place of the built-in ones.
class LevelTest : public GameTest {
 protected:
  /// Starts the game if need be, goes to level `number` and settles. From now on, even after a restart, every level
  /// reads as `yaml` and is named "level N".
  void Play(std::string_view yaml, int number = 2);
  /// Replaces what the tray holds, in the shorthand of level files: `Deal({"R3B2", "", "Y"})`.
  void Deal(const std::vector<std::string_view>& stacks);
  /// Drags a stack of these colours onto a cell, and settles.
  void Place(std::string_view stack, int cell);

  static LevelManager& Manager() { return *LevelManager::Instance(); }
  static TileEntity& Cell(int index) { return (*LevelManager::CurrentBoard())[index]; }
  static BoundingBox& Slot(int index) { return *Manager().GetSpawnerEntity()->BoundingBoxes().at(index); }
  /// Every cell's stack in shorthand, with "-" for none: "R3B2 - Y".
  static std::string Stacks();

  /// Whether the player has had the special cells explained before `Play`.
  bool cellsExplained = true;
  /// The same for the announcements of the power-ups.
  bool powerUpsAnnounced = true;

 private:
  std::string levelText;
};

}  // namespace zantrix
