/*
 * Checks level data and saved progress before the board relies on them. RequirePlayable checks the
 * map, generator, goals and any saved state in turn, and the first failure ends it with a
 * DataError. CanTakeUp runs the same state check on a separate saved state but turns that
 * exception into false. CanRestore builds on CanTakeUp, then looks for a stack due to clear or a
 * cell with room. Cells, their states and their stacks share one index.
 */
#include "board/data/validation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <typeindex>

#include "engine/core/fault.h"

namespace zantrix {
namespace {

// Far beyond what any level needs; they keep a bad file from having millions of things built.
constexpr int kMaxCells = 256;
constexpr int kMaxCoordinate = 1000;
constexpr int kMaxLayers = 32;
constexpr int kMaxGroups = 32;
constexpr int kMaxGroupSize = 32;
// Matches the tallest stack that the generator's limits allow: 32 groups of 32 pieces make 1024.
constexpr std::size_t kMaxStack = 1024;
constexpr int kMaxCount = 100'000'000;
constexpr float kMaxRatio = 1e9f;

void Require(bool holds, const char* problem) {
  if (!holds) throw engine::DataError(problem);
}

/// False for a number that is not one.
template <class Number>
bool Within(Number value, Number least, Number most) {
  return value >= least && value <= most;
}

void CheckLayers(int count) { Require(Within(count, 0, kMaxLayers), "a cover has an impossible number of layers"); }

void CheckCount(int count) { Require(Within(count, 0, kMaxCount), "a count is out of range"); }

void CheckColor(HexColor color) { Require(IsPieceColor(color), "a colour is unknown"); }

void CheckStack(const HexColors& stack) {
  Require(stack.size() <= kMaxStack, "a stack is too high");
  std::ranges::for_each(stack, CheckColor);
}

void CheckKind(const Tile& tile) {
  // A cell matches at most one of these casts, since the kinds derive straight from Tile; a plain
  // cell matches none and passes.
  if (const auto* glass = dynamic_cast<const GlassTile*>(&tile)) CheckLayers(glass->glassCount);
  if (const auto* roof = dynamic_cast<const RoofTile*>(&tile)) CheckLayers(roof->roofCount);
  if (const auto* wood = dynamic_cast<const WoodTile*>(&tile)) CheckLayers(wood->woodCount);
  if (const auto* counted = dynamic_cast<const ColorTile*>(&tile)) {
    CheckColor(counted->color);
    CheckCount(counted->point);
  }
  if (const auto* chained = dynamic_cast<const LockChainTile*>(&tile)) {
    for (const HexColor color : {chained->color1, chained->color2, chained->color3}) {
      // NONE marks a chain that the cell does not have, which IsOpen counts as broken.
      if (color != HexColor::NONE) CheckColor(color);
    }
  }
}

void CheckKind(const Tile::Saved& state) {
  if (const auto* glass = dynamic_cast<const GlassTile::Saved*>(&state)) CheckLayers(glass->GlassCount);
  if (const auto* roof = dynamic_cast<const RoofTile::Saved*>(&state)) CheckLayers(roof->RoofCount);
  if (const auto* wood = dynamic_cast<const WoodTile::Saved*>(&state)) CheckLayers(wood->WoodCount);
  if (const auto* counted = dynamic_cast<const ColorTile::Saved*>(&state)) CheckCount(counted->Claimed);
}

void CheckPlace(engine::Vec2 place) {
  // A NaN fails too, because its comparison is false.
  Require(std::abs(place.x) <= kMaxCoordinate && std::abs(place.y) <= kMaxCoordinate, "a place is far off the board");
}

void CheckMap(const Map& map) {
  // Comes before the loop, so that the number of cells to walk is already bounded.
  Require(Within(map.Size(), 1, kMaxCells), "the board has no cells, or too many");
  CheckPlace(map.Bound);
  CheckPlace(map.Middle);
  for (int index = 0; index < map.Size(); ++index) {
    const Tile* tile = map.Tiles[index].get();
    Require(tile, "a cell is missing");
    CheckPlace(tile->coordinate);
    CheckKind(*tile);
    for (const int link : tile->links) {
      Require(Within(link, 0, map.Size() - 1), "a link leads outside the board");
      Require(link != index, "a cell is linked to itself");
    }
  }
}

void CheckRange(Range<int> range, int most) {
  // No lower bound is needed, since Spawn::Random raises both ends to at least 1.
  Require(range.min <= most && range.max <= most, "a dealt stack would be too high");
}

void CheckSpawn(const Spawn& spawn) {
  bool dealsAtOnce = false;
  for (const auto& [color, detail] : spawn.colors) {
    CheckColor(color);
    Require(detail != nullptr, "a colour's settings are missing");
    Require(Within(detail->ratio, 0.0f, kMaxRatio), "a colour's weight is out of range");
    CheckRange(detail->range, kMaxGroupSize);
    // The opposite of the test by which Spawn::Color skips a colour, taken at score 0. One such
    // colour is enough for the first group of a stack, where the previous colour is NONE.
    dealsAtOnce |= detail->point <= 0 && detail->ratio > 0;
  }
  Require(dealsAtOnce, "no colour can be dealt at score 0");
  CheckRange(spawn.defaultRange, kMaxGroups);
  for (const auto& [threshold, range] : spawn.rangeByPoint) CheckRange(range, kMaxGroups);
}

void CheckGoals(const Requirements& goals) {
  std::set<std::type_index> kinds;
  for (const auto& entry : goals) {
    // A null entry casts to null, so it fails the same test as a goal that is no CountRequirement.
    const auto* goal = dynamic_cast<const CountRequirement*>(entry.get());
    Require(goal, "a goal is missing");
    CheckCount(goal->count);
    // The typeid of the dereferenced goal is its actual class, so two gem goals clash while a gem
    // goal and a glass goal do not.
    Require(kinds.insert(typeid(*goal)).second, "two goals are of one kind");
  }
}

void CheckState(const Level::Saved& saved, const Map& map) {
  CheckCount(saved.totalHexClaimed);
  // Fewer states than cells pass here, as does a state without stacks further down; CanTakeUp is
  // stricter on both.
  Require(saved.tiles.size() <= map.Tiles.size(), "a cell's state lies outside the board");
  for (const auto& state : saved.tiles) {
    Require(state != nullptr, "a cell's state is missing");
    CheckKind(*state);
  }
  std::ranges::for_each(saved.spawned, CheckStack);
  for (const auto& progress : saved.requirementSaved) {
    Require(progress != nullptr, "a goal's progress is missing");
    if (const auto* counted = dynamic_cast<const CountRequirement::Saved*>(progress.get()))
      CheckCount(counted->claimed);
  }
  if (!saved.stack) return;
  for (const auto& [index, stack] : *saved.stack) {
    Require(Within(index, 0, map.Size() - 1), "a stack lies outside the board");
    CheckStack(stack);
  }
}

/// A member of a cell's saved state; or, since a cell ignores the state of another kind, what it starts with.
template <class State, class Value>
Value Restored(const Tile::Saved& state, Value State::*member, Value authored) {
  const auto* own = dynamic_cast<const State*>(&state);
  return own ? own->*member : authored;
}

/// Whether the cell, restored and empty, would take a stack.
bool IsOpen(const Tile& tile, const Tile::Saved& state, int score) {
  if (dynamic_cast<const PortalTile*>(&tile)) return false;
  if (dynamic_cast<const AdTile*>(&tile)) return Restored(state, &AdTile::Saved::IsOpen, false);
  if (const auto* scored = dynamic_cast<const PointTile*>(&tile)) return score >= scored->point;
  // Claimed pieces count up to the goal, unlike the covers below, which count down to 0.
  if (const auto* counted = dynamic_cast<const ColorTile*>(&tile)) {
    return Restored(state, &ColorTile::Saved::Claimed, 0) >= counted->point;
  }
  if (const auto* glass = dynamic_cast<const GlassTile*>(&tile)) {
    return Restored(state, &GlassTile::Saved::GlassCount, glass->glassCount) <= 0;
  }
  if (const auto* roof = dynamic_cast<const RoofTile*>(&tile)) {
    return Restored(state, &RoofTile::Saved::RoofCount, roof->roofCount) <= 0;
  }
  if (const auto* wood = dynamic_cast<const WoodTile*>(&tile)) {
    return Restored(state, &WoodTile::Saved::WoodCount, wood->woodCount) <= 0;
  }
  if (const auto* chained = dynamic_cast<const LockChainTile*>(&tile)) {
    const auto broken = [&](HexColor color, bool LockChainTile::Saved::*unlock) {
      return color == HexColor::NONE || Restored(state, unlock, false);
    };
    return broken(chained->color1, &LockChainTile::Saved::unlock1) &&
           broken(chained->color2, &LockChainTile::Saved::unlock2) &&
           broken(chained->color3, &LockChainTile::Saved::unlock3);
  }
  return true;
}

/// A stack whose top run is long enough to clear, as it does while a level is left in the middle of a clear.
bool ClearIsDue(const HexColors& stack) {
  constexpr int kClearRun = 10;
  int run = 0;
  // The walk starts at the top, which is the last element, and an empty stack ends it before
  // back() is read. Nine equal pieces on top give false, ten give true.
  for (auto piece = stack.rbegin(); piece != stack.rend() && *piece == stack.back(); ++piece) ++run;
  return run >= kClearRun;
}

}  // namespace

void RequirePlayable(const Level& level) {
  Require(level.map && level.spawn, "the map or the generator is missing");
  CheckCount(level.totalHexRequired);
  CheckMap(*level.map);
  CheckSpawn(*level.spawn);
  CheckGoals(level.requirements);
  if (level.saved) CheckState(*level.saved, *level.map);
}

// The level must have a map, as RequirePlayable demands. Name, cell count and the presence of
// stacks are compared before the contents are checked.
bool CanTakeUp(const Level& level, const Level::Saved& saved) {
  const Map& map = *level.map;
  if (saved.Id != level.name || saved.tiles.size() != map.Tiles.size() || !saved.stack) return false;
  try {
    CheckState(saved, map);
  } catch (const engine::DataError&) {
    return false;
  }
  return true;
}

bool CanRestore(const Level& level, const Level::Saved& saved) {
  // From here on the stacks exist and the saved tiles match the map one to one, which the
  // dereferences and the shared index below depend on.
  if (!CanTakeUp(level, saved)) return false;
  const Map& map = *level.map;
  for (int index = 0; index < map.Size(); ++index) {
    const HexColors* stack = saved.stack->Find(index);
    // One due clear settles it, whether or not a cell is free.
    if (stack && ClearIsDue(*stack)) return true;
    // A cell with no entry among the stacks counts as empty, just like one whose stack is empty.
    // The saved total of claimed pieces serves as the score that opens a PointTile.
    if ((!stack || stack->empty()) && IsOpen(*map.Tiles[index], *saved.tiles[index], saved.totalHexClaimed)) {
      return true;
    }
  }
  return false;
}

}  // namespace zantrix
