#pragma once

#include <memory>
#include <vector>

#include "board/data/tile.h"

namespace zantrix {

/// How far a board reaches from its centre: towards +z, -z, -x and +x.
struct MapBounds {
  float up = 0;
  float down = 0;
  float left = 0;
  float right = 0;

  float HalfSizeX() const { return std::max(left, right); }
  float HalfSizeY() const { return std::max(up, down); }
  engine::Vec2 Size() const { return 2.0f * engine::Vec2(HalfSizeX(), HalfSizeY()); }
};

/// The layout of a level's cells. A cell's place in `Tiles` is its index everywhere.
struct Map {
  struct Server;

  int Size() const { return static_cast<int>(Tiles.size()); }
  /// Where a cell lies on the board, whose origin is `Middle`.
  engine::Vec3 PositionOf(const Tile& tile) const;
  /// The bounds of the layout turned by `angle` about the vertical axis.
  MapBounds GetBounds(float angle) const;

  /// Columns and rows.
  engine::IVec2 Bound;
  /// Twice the coordinate of the centre.
  engine::Vec2 Middle;
  std::vector<std::shared_ptr<Tile>> Tiles;

  FIELDS(Map, (), Bound, Middle, Tiles)
};

/// A map as the server sends it.
struct Map::Server : Map {
  FIELDS(Server, (Map))
};

/// Measures of a layout in grid steps.
struct MapCalculator {
  /// From the first column to the last, and from the lowest cell to the highest.
  static engine::Vec2 GetHeightOfBoardInInnerRadius(const std::vector<std::shared_ptr<Tile>>& tiles);
};

}  // namespace zantrix
