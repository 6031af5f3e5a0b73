/*
 * Holds a level's cells in the order of its map, finds the one under a point, and writes them out
 * for a save.
 */
#include "board/board_entity.h"

namespace zantrix {

void BoardEntity::Assemble(std::shared_ptr<const Map> layout, std::vector<Ref<TileEntity>> cells) {
  map = std::move(layout);
  tileEntities = std::move(cells);
}

Ref<TileEntity> BoardEntity::TileAt(Vec3 point) const {
  const auto found = std::ranges::find_if(tileEntities, [&](const auto& cell) { return cell->IsInsideOxz(point); });
  return found == tileEntities.end() ? nullptr : *found;
}

Level::Saved BoardEntity::ToSaved() const {
  Level::Saved saved{.Id = GetNode().Name()};
  // Emplaced even when every cell is empty, so a saved board always has its stacks, if only an
  // empty set. Those present are keyed by tile index.
  auto& stacks = saved.stack.emplace();
  for (const auto& cell : tileEntities) {
    saved.tiles.push_back(cell->ToSaved());
    if (!cell->Empty()) stacks[cell->TileIndex()] = cell->Colors();
  }
  return saved;
}

}  // namespace zantrix
