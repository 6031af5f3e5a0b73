#pragma once

#include "board/cells/tile_entity.h"
#include "board/data/level.h"

namespace zantrix {

/// The cells of one level. Its node bears the level's name, and is the parent of the cells and of their pieces.
class BoardEntity : public Component {
 public:
  /// In the order of the map.
  const std::vector<Ref<TileEntity>>& TileEntities() const { return tileEntities; }
  const Map& GetMap() const { return *map; }
  void Assemble(std::shared_ptr<const Map> layout, std::vector<Ref<TileEntity>> cells);

  int Count() const { return static_cast<int>(tileEntities.size()); }
  TileEntity& operator[](int index) const { return *tileEntities.at(index); }
  /// The first cell that a world point lies over; null when there is none.
  Ref<TileEntity> TileAt(Vec3 point) const;

  /// The board's part of a level in progress: its name, its cells and their stacks.
  Level::Saved ToSaved() const;

 private:
  std::vector<Ref<TileEntity>> tileEntities;
  std::shared_ptr<const Map> map;
};

}  // namespace zantrix
