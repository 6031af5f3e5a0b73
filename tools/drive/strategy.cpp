/*
 * Rates the possible drops of the tray's stacks onto free cells and picks the one with the highest
 * sum of weighted prospects. `BestDrop` lists the drops, takes one snapshot of board and tray as a
 * `Position`, and asks it for the worth of each. A drop that touches a stack of its own top colour
 * is rated as a join, another as a stack that stays put. Nothing is simulated and the snapshot is
 * not updated, so it holds only for the moment at which it was built.
 */
#include "drive/strategy.h"

#include <algorithm>

#include "board/cells/covered_tiles.h"
#include "board/level_manager.h"

namespace zantrix {
namespace {

// What each prospect of a drop is worth.
constexpr float kJoinedStack = 10;
constexpr float kFreedCell = 9;
constexpr float kClear = 12;
constexpr float kClearedPiece = 0.3f;
constexpr float kFollowUp = 6;
constexpr float kBuriedColor = -4;
constexpr float kBlowToCover = 9;
constexpr float kPileByCover = 2.5f;
constexpr float kFreeNeighbour = 0.4f;
constexpr float kWalledIn = -6;
constexpr float kCrowded = -1.2f;
constexpr float kBridge = 2.5f;
constexpr float kMatchInTray = 3;

/// A stack as one sees it at a glance.
struct Glance {
  Glance() = default;
  explicit Glance(const Pieces& pieces) : run(TopRunOf(pieces)) {
    if (pieces.empty()) return;
    top = pieces.back()->GetHexColor();
    // Pieces run from bottom to top: of five with a run of two, index 5 - 2 - 1 = 2 is the piece
    // just below the run.
    if (run < std::ssize(pieces)) under = pieces[pieces.size() - run - 1]->GetHexColor();
  }

  bool Plain() const { return under == HexColor::NONE; }

  int run = 0;
  HexColor top = HexColor::NONE;
  HexColor under = HexColor::NONE;
};

struct Spot {
  bool free = false;
  /// Nothing for a stack that is out of play.
  Glance stack;
  /// A cover or a portal, while clears beside it still do something.
  bool objective = false;
  /// The colours that it yields to; any, when there are none.
  HexColors chains;
  std::vector<int> neighbours;
};

Spot Look(const Ref<TileEntity>& cell) {
  Spot spot{.free = cell->Available()};
  if (cell->Swappable()) spot.stack = Glance(cell->HexEntities());
  if (const auto objective = cell.As<IObjective>()) spot.objective = objective->Alive();
  if (const auto chained = cell.As<LockChainTileEntity>()) {
    spot.chains.assign(chained->GetChains().begin(), chained->GetChains().end());
  }
  for (const auto& neighbour : cell->TileLinks()) spot.neighbours.push_back(neighbour->TileIndex());
  return spot;
}

/// The board and the tray at one moment.
class Position {
 public:
  // A drop names its cell by tile index and its slot by place in the tray, so this relies on the
  // level listing its cells in the order of their indices.
  explicit Position(const LevelManager& level) {
    for (const auto& cell : level.GetBoardEntity()->TileEntities()) spots.push_back(Look(cell));
    for (const auto& slot : level.GetSpawnerEntity()->BoundingBoxes()) tray.emplace_back(slot->Entities());
  }

  float Worth(DropChoice drop) const {
    const Glance& stack = tray[drop.slot];
    // Needs a slot that holds pieces, since an empty one has no colour and would match the empty
    // cells.
    std::vector<int> matches = spots[drop.cell].neighbours;
    std::erase_if(matches, [&](int other) { return spots[other].stack.top != stack.top; });
    return matches.empty() ? WorthOfStanding(drop, stack.top) : WorthOfJoining(drop, matches);
  }

 private:
  // Adds up the runs that meet and settles where they gather: on the dropped stack's cell if that
  // stack is plain, else on the first plain match.
  float WorthOfJoining(DropChoice drop, const std::vector<int>& matches) const {
    const Glance& stack = tray[drop.slot];
    int pieces = stack.run;
    int plain = stack.Plain();
    int pile = drop.cell;
    // The test for plain comes first because `NONE` would match empty cells.
    int followUps = !stack.Plain() && Beside(drop.cell, stack.under);
    for (const int match : matches) {
      const Glance& other = spots[match].stack;
      pieces += other.run;
      if (other.Plain() && plain++ == 0) pile = match;
      if (!other.Plain()) followUps += other.under == stack.under || Beside(match, other.under);
    }

    const float worth = kJoinedStack * matches.size() + kFollowUp * followUps;
    const int objectives = ObjectivesBeside(pile, stack.top);
    if (pieces >= TileEntity::kEatThreshold) {
      const float leftOver = stack.Plain() ? 0 : WorthOfStanding(drop, stack.under) / 2;
      // Each plain stack counts as a freed cell here. Two plain runs of 12 pieces in all, if that
      // reaches the threshold, give 10 + 12 + 0.3 * 12 + 9 * 2 = 43.6 before objectives and
      // follow-ups.
      return worth + kClear + kClearedPiece * pieces + kFreedCell * plain + kBlowToCover * objectives + leftOver;
    }
    const float standing = WorthOfStanding(drop, pile == drop.cell ? stack.top : stack.under) / 2;
    // Short of a clear the pile still occupies one cell, so two plain stacks free just one.
    return worth + (plain > 0 ? kFreedCell * (plain - 1) : kBuriedColor) + kPileByCover * objectives + standing;
  }

  /// Of a stack that stays on the cell with that colour on top.
  float WorthOfStanding(DropChoice drop, HexColor top) const {
    float worth = kPileByCover * ObjectivesBeside(drop.cell, top);
    bool bridged = false;
    for (const int index : spots[drop.cell].neighbours) {
      const Spot& neighbour = spots[index];
      if (neighbour.free) {
        worth += kFreeNeighbour;
        bridged |= Beside(index, top);
      } else if (neighbour.stack.run > 0) {
        // The drop's own cell is still free in the snapshot, so a count of one means that this
        // drop takes the neighbour's last free cell.
        worth += FreeBeside(index) == 1 ? kWalledIn : kCrowded;
      }
    }
    if (FreeBeside(drop.cell) == 0) return worth + kWalledIn;
    return worth + kBridge * bridged + kMatchInTray * LaterInTray(drop.slot, top);
  }

  bool Beside(int cell, HexColor top) const {
    return std::ranges::any_of(spots[cell].neighbours, [&](int other) { return spots[other].stack.top == top; });
  }

  int FreeBeside(int cell) const {
    return std::ranges::count_if(spots[cell].neighbours, [&](int other) { return spots[other].free; });
  }

  int ObjectivesBeside(int cell, HexColor color) const {
    return std::ranges::count_if(spots[cell].neighbours, [&](int other) {
      const Spot& spot = spots[other];
      return spot.objective && (spot.chains.empty() || std::ranges::count(spot.chains, color) > 0);
    });
  }

  bool LaterInTray(int slot, HexColor top) const {
    return std::ranges::any_of(tray, [&](const Glance& other) { return &other != &tray[slot] && other.top == top; });
  }

  std::vector<Spot> spots;
  std::vector<Glance> tray;
};

}  // namespace

std::vector<DropChoice> PossibleDrops() {
  const LevelManager& level = *LevelManager::Instance();
  std::vector<DropChoice> drops;
  // Empty slots are counted too, so that the number stays the slot's place in the tray.
  for (int slot = 0; const auto& stack : level.GetSpawnerEntity()->BoundingBoxes()) {
    for (const auto& cell : level.GetBoardEntity()->TileEntities()) {
      if (!stack->Empty() && cell->Available()) drops.push_back({slot, cell->TileIndex()});
    }
    ++slot;
  }
  return drops;
}

std::optional<DropChoice> BestDrop() {
  const std::vector<DropChoice> drops = PossibleDrops();
  if (drops.empty()) return std::nullopt;
  const Position position(*LevelManager::Instance());
  std::vector<float> worths;
  for (const DropChoice drop : drops) worths.push_back(position.Worth(drop));
  // Of equal worths the first wins, so the order of slots and then of cells decides.
  return drops[std::ranges::max_element(worths) - worths.begin()];
}

}  // namespace zantrix
