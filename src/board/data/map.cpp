/*
 * Works out where cells lie around the middle of the board and how far the board reaches. `Map`
 * measures in positions, while `MapCalculator` uses bare coordinates.
 */
#include "board/data/map.h"

#include <algorithm>
#include <limits>

#include "board/geometry/board_helper.h"

namespace zantrix {

using namespace engine;

Vec3 Map::PositionOf(const Tile& tile) const {
  return BoardHelper::TilePosition(tile.coordinate) - BoardHelper::BoardPosition(Middle);
}

MapBounds Map::GetBounds(float angle) const {
  if (Tiles.empty()) return {};
  const Quat turn = AngleAxis(angle, kUp);
  Vec3 least(std::numeric_limits<float>::max());
  Vec3 most(std::numeric_limits<float>::lowest());
  for (const auto& tile : Tiles) {
    // Turned before it is measured, since the extent of a turned board cannot be had from the
    // unturned one.
    const Vec3 position = turn * PositionOf(*tile);
    least = glm::min(least, position);
    most = glm::max(most, position);
  }
  // Turns the extremes into distances from the middle, with a radius added because positions are
  // centres: x from -3 to 4 gives 3 and 4, plus the radius.
  least = glm::abs(least) + BoardHelper::kRadius;
  most = glm::abs(most) + BoardHelper::kRadius;
  return {.up = most.z, .down = least.z, .left = least.x, .right = most.x};
}

Vec2 MapCalculator::GetHeightOfBoardInInnerRadius(const std::vector<std::shared_ptr<Tile>>& tiles) {
  if (tiles.empty()) return {};
  IVec2 least = tiles.front()->coordinate;
  IVec2 most = least;
  for (const auto& tile : tiles) {
    least = glm::min(least, tile->coordinate);
    most = glm::max(most, tile->coordinate);
  }
  const auto rowHas = [&](int row, int parity) -> float {
    return std::ranges::any_of(
        tiles, [&](const auto& tile) { return tile->coordinate.y == row && (tile->coordinate.x & 1) == parity; });
  };
  const Vec2 span = most - least;
  return {span.x, span.y - 0.5f - rowHas(least.y, 1) / 2 + rowHas(most.y, 0) / 2};
}

}  // namespace zantrix
