/*
 * Checks a parsed level without playing it and lists as text what is wrong with it. The
 * constructor of `Audit` does the work: it first finds the cells that can come to take stacks,
 * then examines links, locks, covers and stacks cell by cell, and last the free room and the
 * goals. The later checks read that set of cells, so it has to be complete before they start. A
 * flaw does not stop the audit, so one level may yield several messages.
 */
#include "levels/audit.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "board/cells/tile_entity.h"
#include "level/tutorials/tutorial_levels.h"
#include "levels/kind.h"

namespace zantrix::levels {
namespace {

/// So that the first tray fits, whatever it holds.
constexpr int kLeastFreeCells = 3;

class Audit {
 public:
  explicit Audit(const Level& level) : level(level), tiles(level.map->Tiles) {
    FindCellsInPlay();
    for (int cell = 0; cell < level.map->Size(); ++cell) {
      CheckLinks(cell);
      CheckOpens(cell);
      // The stacks of a lesson are staged for it.
      if (!dynamic_cast<const TeachingLevel*>(&level)) CheckStack(cell);
    }
    CheckRoom();
    // A goal that is no `CountRequirement` makes this cast throw `std::bad_cast`.
    for (const auto& goal : level.requirements) CheckGoal(dynamic_cast<const CountRequirement&>(*goal));
  }

  std::vector<std::string> flaws;

 private:
  void Require(bool sound, int cell, std::string_view flaw) {
    if (!sound) flaws.push_back(fmt::format("cell {} {}", cell, flaw));
  }

  Kind KindAt(int cell) const { return KindOf(*tiles[cell]); }

  // A level without saved stacks and a cell without an entry both give an empty list.
  HexColors StackAt(int cell) const {
    const HexColors* stack = level.saved && level.saved->stack ? level.saved->stack->Find(cell) : nullptr;
    return stack ? *stack : HexColors();
  }

  /// Before the target is reached.
  bool IsDealt(HexColor color) const {
    const auto* detail = level.spawn->colors.Find(color);
    // The upper limit is strict: with 100 required, a colour whose point is 99 counts as dealt and
    // one whose point is 100 does not.
    return detail && (*detail)->ratio > 0 && (*detail)->point < level.totalHexRequired;
  }

  bool BesidePlay(int cell) const {
    return std::ranges::any_of(tiles[cell]->links, [&](int other) { return inPlay.contains(other); });
  }

  /// A clear takes two cells, since no stack is dealt ten high.
  bool BesideClears(int cell) const {
    return std::ranges::any_of(tiles[cell]->links,
                               [&](int other) { return inPlay.contains(other) && BesidePlay(other); });
  }

  void FindCellsInPlay() {
    // Repeats until a pass adds nothing, since a cover may come into play only after its neighbour
    // has. The -1 wraps to the largest size, so the first pass always runs. For a row numbered in
    // the order cover, cover, plain, plain, the passes leave 2, 3, 4 and 4 cells.
    for (std::size_t before = -1; std::exchange(before, inPlay.size()) != inPlay.size();) {
      for (int cell = 0; cell < level.map->Size(); ++cell) {
        const Kind kind = KindAt(cell);
        if (kind == Kind::plain || IsLock(kind) || (IsCover(kind) && BesideClears(cell))) inPlay.insert(cell);
      }
    }
  }

  void CheckLinks(int cell) {
    const Map& map = *level.map;
    std::vector<int> touching;
    for (int other = 0; other < map.Size(); ++other) {
      const float distance = glm::distance(map.PositionOf(*tiles[cell]), map.PositionOf(*tiles[other]));
      if (other != cell && distance < 2 * BoardHelper::kRadius) touching.push_back(other);
    }
    // The order of the links does not matter, but a missing, extra or repeated one is a flaw.
    Require(std::ranges::is_permutation(touching, tiles[cell]->links), cell, "is not linked to the cells it touches");
  }

  void CheckOpens(int cell) {
    const Tile* tile = tiles[cell].get();
    Require(BesidePlay(cell), cell, "is cut off");
    if (IsCover(KindAt(cell)) || KindAt(cell) == Kind::portal) Require(BesideClears(cell), cell, "is beside no clear");
    if (const auto lock = dynamic_cast<const PointTile*>(tile)) {
      Require(lock->point > 0 && lock->point < level.totalHexRequired, cell, "does not open during the level");
    } else if (const auto lock = dynamic_cast<const ColorTile*>(tile)) {
      Require(IsDealt(lock->color), cell, "counts a colour that is not dealt");
      Require(lock->point > 0 && lock->point < level.totalHexRequired, cell, "does not open during the level");
    } else if (const auto chained = dynamic_cast<const LockChainTile*>(tile)) {
      for (const HexColor color : {chained->color1, chained->color2, chained->color3}) {
        Require(color == HexColor::NONE || IsDealt(color), cell, "has a chain of a colour that is not dealt");
      }
    }
  }

  void CheckStack(int cell) {
    const HexColors stack = StackAt(cell);
    if (stack.empty()) {
      // Glass and chains need a stack beneath them; an empty cell of another kind passes and has
      // nothing more to check.
      return Require(KindAt(cell) != Kind::glass && KindAt(cell) != Kind::chains, cell, "covers nothing");
    }
    Require(std::ssize(stack) < TileEntity::kEatThreshold, cell, "has too high a stack");
    Require(IsDealt(stack.back()), cell, "has a colour on top that is not dealt");
    if (KindAt(cell) != Kind::plain) return;
    for (const int other : tiles[cell]->links) {
      const HexColors beside = StackAt(other);
      // Two plain cells that are linked to each other and match give a flaw each.
      Require(KindAt(other) != Kind::plain || beside.empty() || beside.back() != stack.back(), cell,
              "matches a neighbour from the start");
    }
  }

  void CheckRoom() {
    const auto free = [&](int cell) { return KindAt(cell) == Kind::plain && StackAt(cell).empty(); };
    // Only plain cells without a stack count; locks and covers do not, though they may be in play.
    if (std::ranges::count_if(inPlay, free) < kLeastFreeCells) flaws.push_back("too few cells are free");
  }

  /// How much a cell can give towards a goal.
  int Yield(int cell, const CountRequirement& goal) const {
    const Tile* tile = tiles[cell].get();
    if (dynamic_cast<const GemCountRequirement*>(&goal)) {
      const auto portal = dynamic_cast<const PortalTile*>(tile);
      // One such portal is enough for a goal of whatever size, so it yields the full count.
      return portal && portal->coinRate < 1 ? goal.count : 0;
    }
    if (dynamic_cast<const RoofCountRequirement*>(&goal)) {
      const auto roofed = dynamic_cast<const RoofTile*>(tile);
      return roofed ? roofed->roofCount : 0;
    }
    if (dynamic_cast<const GlassTileCountRequirement*>(&goal)) return KindAt(cell) == Kind::glass;
    if (dynamic_cast<const LockChainCountRequirement*>(&goal)) return KindAt(cell) == Kind::chains;
    // Whatever goal remains is taken to be about wood.
    return KindAt(cell) == Kind::wood;
  }

  void CheckGoal(const CountRequirement& goal) {
    int most = 0;
    for (int cell = 0; cell < level.map->Size(); ++cell) most += Yield(cell, goal);
    // Roof counts of 2 and 3 add up to 5, so a roof goal of 5 passes and one of 6 is a flaw.
    if (goal.count < 1 || goal.count > most) {
      flaws.push_back(fmt::format("a goal asks for {} where the board gives {}", goal.count, most));
    }
  }

  const Level& level;
  const std::vector<std::shared_ptr<Tile>>& tiles;
  /// The cells that take stacks sooner or later.
  std::set<int> inPlay;
};

}  // namespace

std::vector<std::string> Flaws(const Level& level) { return Audit(level).flaws; }

}  // namespace zantrix::levels
