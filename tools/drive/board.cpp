/*
 * Lets a driver act on the board by slot and cell numbers: it turns them into points on the
 * screen, drags stacks, and reports what the board is doing and holds. Level, slots and cells are
 * looked up anew on each call, since loading a level replaces them. Requests that cannot be met
 * throw `DriveError`, while the two reporting functions treat a missing board as a normal answer.
 */
#include "drive/board.h"

#include <nlohmann/json.hpp>

#include "board/level_manager.h"
#include "board/view/game_view_manager.h"
#include "drive/gestures.h"
#include "engine/reflect/json.h"
#include "engine/render/camera.h"
#include "level/debug/level_tools.h"
#include "level/loading/loading.h"
#include "level/power_ups/power_up_manager.h"
#include "level/score/target_bar.h"

namespace zantrix {
namespace {

LevelManager& LoadedLevel() {
  if (!LevelManager::CurrentBoard()) throw DriveError("no level is loaded");
  return *LevelManager::Instance();
}

template <class T>
Ref<T> Pick(const std::vector<Ref<T>>& items, int index, std::string_view what) {
  // `ssize` is signed, so a negative index compares correctly. On a board of seven cells, 6 is the
  // last and 7 gives "there is no cell 7".
  if (index < 0 || index >= std::ssize(items)) throw DriveError(fmt::format("there is no {} {}", what, index));
  return items[index];
}

Ref<BoundingBox> Slot(int index) { return Pick(LoadedLevel().GetSpawnerEntity()->BoundingBoxes(), index, "slot"); }

Ref<TileEntity> Cell(int index) { return Pick(LoadedLevel().GetBoardEntity()->TileEntities(), index, "cell"); }

Vec2 PointOf(const Component& thing) { return Camera::Main()->WorldToScreen(thing.GetNode().Position()); }

Json DescribeGoals(const LevelRequirementManager& manager) {
  Json goals = Json::array();
  for (const auto& goal : manager.Listeners()) {
    // A cast to a reference throws `std::bad_cast` for a goal that keeps no count.
    const auto& counted = dynamic_cast<const ICountRequirementData&>(*goal.listener);
    // The name lies between the first dot and the first comma: "Game.Wood, Main" gives "Wood".
    // Without a dot, `npos + 1` wraps to 0 and the name starts at the beginning; without a comma
    // it runs to the end.
    const std::size_t name = goal.kind.find('.') + 1;
    goals.push_back({{"kind", goal.kind.substr(name, goal.kind.find(',') - name)},
                     {"claimed", counted.Claimed()},
                     {"count", counted.RequiredCount()}});
  }
  return goals;
}

}  // namespace

void GoToLevel(Driver& driver, int number) {
  const auto sceneIsSteady = [] { return !Scenes::Loading() && !Loading::Instance()->ChangingScene(); };
  if (number < 1) throw DriveError(fmt::format("there is no level {}", number));
  // A change of scene already under way has to finish before another level is asked for.
  driver.WaitUntil(sceneIsSteady);
  InGameCustomCommand::LoadLevel(number);
  driver.WaitUntil(sceneIsSteady);
  // Called only for its check: it throws if the load has left no board.
  LoadedLevel();
}

Vec2 SlotPoint(int slot) { return PointOf(*Slot(slot)); }

Vec2 CellPoint(int cell) { return PointOf(*Cell(cell)); }

Vec2 StackPoint(int cell) { return Camera::Main()->WorldToScreen(Cell(cell)->TopStackPosition()); }

// Returns once the stack has been placed and the cell is done with placing; what follows from it
// may still be running, which `BoardActivity` tells.
void Drop(Driver& driver, int slotIndex, int cellIndex, int dragFrames) {
  const Ref<BoundingBox> slot = Slot(slotIndex);
  const Ref<TileEntity> cell = Cell(cellIndex);
  if (slot->Empty()) throw DriveError(fmt::format("slot {} is empty", slotIndex));
  // Dragging there anyway could land the stack on a neighbour.
  if (!cell->Available()) throw DriveError(fmt::format("cell {} takes no stack", cellIndex));

  Drag(driver, PointOf(*slot), PointOf(*cell), dragFrames);
  // A drag that worked leaves the slot empty and the cell placing. The cell is tested first
  // because it may be gone by now, as in the wait below.
  if (!cell || !slot->Empty() || !cell->IsHexPlacing()) {
    throw DriveError(fmt::format("the stack did not land on cell {}", cellIndex));
  }
  driver.WaitUntil([&] { return !cell || !cell->IsHexPlacing(); });
}

// Names the first thing found that keeps the player from moving. Empty means that the board is at
// rest or that there is none.
std::string_view BoardActivity() {
  const Ref<BoardEntity> board = LevelManager::CurrentBoard();
  if (!board) return {};
  const LevelManager& level = LoadedLevel();
  if (level.IsLock() || std::ranges::any_of(board->TileEntities(), &TileEntity::IsHexPlacing)) return "a merge";
  if (level.GetSpawnerEntity()->Dealing()) return "a deal";
  if (level.GetGameViewManager()->Reframing()) return "a move of the camera";
  if (PowerUpManager::Instance()->Busy()) return "a power-up at work";
  const auto& slots = level.GetSpawnerEntity()->BoundingBoxes();
  return std::ranges::all_of(slots, &BoundingBox::Pickable) ? "" : "the return of a stack";
}

// Gives JSON null when no board is loaded. Cells are listed in index order, so a position in the
// list is the number that `Drop` and `CellPoint` take.
Json DescribeLevel() {
  const Ref<BoardEntity> board = LevelManager::CurrentBoard();
  if (!board) return nullptr;
  LevelManager& level = LoadedLevel();
  Json cells = Json::array();
  for (const auto& cell : board->TileEntities()) {
    // Through this reference `typeid` yields the cell's concrete class, which becomes its "kind".
    const TileEntity& tile = *cell;
    cells.push_back(
        {{"kind", TypeName(typeid(tile))}, {"available", tile.Available()}, {"stack", ToJson(tile.Colors())}});
  }
  return {{"number", level.CurrentLevelIndex()},
          {"name", board->GetNode().Name()},
          {"score", TargetBar::CurrentScore()},
          {"target", level.TotalHexRequired()},
          {"goals", DescribeGoals(level.GetLevelRequirementManager())},
          {"tray", ToJson(level.GetSpawnerEntity()->Colors())},
          {"cells", cells}};
}

}  // namespace zantrix
