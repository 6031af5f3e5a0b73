#include "level/power_ups/aim.h"

#include <algorithm>

#include "board/input/mouse_input.h"
#include "board/level_manager.h"
#include "engine/render/camera.h"

namespace zantrix {

Ref<TileEntity> TileUnderPointer(Ref<TileEntity> lifted) {
  const BoardEntity& board = *LevelManager::CurrentBoard();
  const auto piecesOn = [lifted](const Ref<TileEntity>& tile) { return tile == lifted ? 0 : tile->Count(); };
  int tallest = 0;
  for (const auto& tile : board.TileEntities()) tallest = std::max(tallest, piecesOn(tile));

  // Follows the line of sight downwards, a piece at a time, until it is within a stack or on the ground.
  for (int pieces = tallest; pieces >= 0; --pieces) {
    const Ref<TileEntity> tile = board.TileAt(PointerOnPlane(*Camera::Main(), pieces * BoardHelper::kPieceHeight));
    if (tile && piecesOn(tile) >= pieces) return tile;
  }
  return nullptr;
}

}  // namespace zantrix
