/*
 * Tells what kind a cell is, both as planned and as found in a loaded level. The names double as
 * keys in the text of level files, so renaming a kind changes what is written.
 */
#pragma once

#include "board/data/tile.h"

namespace zantrix::levels {

/// The kinds of cell, by the keys of a level file's legend.
enum class Kind { plain, ad, point, color, glass, roof, wood, chains, portal };
ENUM_NAMES(Kind, plain, ad, point, color, glass, roof, wood, chains, portal)

constexpr bool IsLock(Kind kind) { return kind == Kind::point || kind == Kind::color; }
// Relies on the order of the enum: glass, roof, wood and chains must stay together, with no other
// kind between them.
constexpr bool IsCover(Kind kind) { return kind >= Kind::glass && kind <= Kind::chains; }

inline Kind KindOf(const Tile& tile) {
  if (dynamic_cast<const AdTile*>(&tile)) return Kind::ad;
  if (dynamic_cast<const PointTile*>(&tile)) return Kind::point;
  if (dynamic_cast<const ColorTile*>(&tile)) return Kind::color;
  if (dynamic_cast<const GlassTile*>(&tile)) return Kind::glass;
  if (dynamic_cast<const RoofTile*>(&tile)) return Kind::roof;
  if (dynamic_cast<const WoodTile*>(&tile)) return Kind::wood;
  if (dynamic_cast<const LockChainTile*>(&tile)) return Kind::chains;
  if (dynamic_cast<const PortalTile*>(&tile)) return Kind::portal;
  return Kind::plain;
}

}  // namespace zantrix::levels
