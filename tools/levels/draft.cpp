/*
 * Draws a level at random from its brief and writes it as the text of a level file. Each try
 * dresses whole orbits of the shape: first the special cells, then stacks on some of the cells
 * left over. Cheap checks on the layout come before the costly one, which writes the level out,
 * parses it and looks for flaws. A failed try starts over with the same random stream, so it comes
 * out differently. What is random is settled in the constructor; writing the text afterwards draws
 * nothing more, so one draft can be written with many deals and targets.
 */
#include "levels/draft.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/ranges.h>

#include "board/data/level_file.h"
#include "framework/prelude.h"
#include "levels/audit.h"

namespace zantrix::levels {
namespace {

constexpr int kMostTries = 100'000;
/// A brief that is hard to meet is granted another plain cell after so many tries.
constexpr int kTriesPerConcession = 5000;
constexpr int kLeastCellsForTurns = 18;
/// How far the number of plain cells may lie from the brief's.
constexpr int kPlainCellsSlack = 2;
/// Of portals, and of video cells.
constexpr int kMostOfRareKind = 3;
/// The cells that are left plain hold a stack each with about this chance.
constexpr Vec2 kShareOfStacks{0.15f, 0.4f};
/// Where, as shares of the target, score locks open and late colours join.
constexpr Vec2 kScoreLocks{0.15f, 0.6f};
constexpr float kFirstLateColor = 0.3f;
constexpr float kLateColorStep = 0.25f;
/// Up to this share of the target, stacks have no more than two colours.
constexpr float kGentleStart = 0.1f;
constexpr IVec2 kColorLocks{2, 6};
constexpr int kColorLockStep = 5;
constexpr float kCoinChance = 0.2f;
constexpr int kScorePerGem = 70;
/// The most that the bar has room for.
constexpr std::size_t kMostGoals = 3;
/// Goals spare this many of a crowd of covers, so that no level ends in a hunt for the last corner.
constexpr int kSparedOneIn = 4;

// 147 becomes 150, and 3 becomes 10 rather than 0, so a score in the file is never zero.
int RoundToTen(float value) { return std::max(10, 10 * static_cast<int>(std::lround(value / 10))); }

const char* NameOf(HexColor color) { return boost::describe::enum_to_string(color, ""); }

std::string Pair(IVec2 range) { return fmt::format("[{}, {}]", range.x, range.y); }

int CountCells(const std::vector<Orbit>& orbits) {
  return std::accumulate(orbits.begin(), orbits.end(), 0, [](int sum, const Orbit& o) { return sum + o.size(); });
}

/// How many of `cells` can be walked to from the first without leaving them.
std::size_t Connected(const Map& map, const std::set<int>& cells) {
  // `cells` must not be empty. The list grows while it is walked, so the loop goes by index:
  // iterators would not survive the push.
  std::vector<int> reached{*cells.begin()};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const int next : map.Tiles[reached[i]]->links) {
      if (cells.contains(next) && std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  return reached.size();
}

}  // namespace

// The brief is kept by reference and must outlive the draft. Seeding with number plus attempt
// would give level 5's second attempt the seed of level 6's first, so the number goes through a
// stream of its own beforehand.
Draft::Draft(const Brief& brief, int attempt)
    : brief(brief), chance(RandomStream(brief.number).Next() + attempt), palette(brief.colors) {
  chance.Shuffle(palette);
  for (int tries = 1; !Draw(); ++tries) {
    // Tries 1 to 4999 grant nothing, the 5000th failure grants one cell, the 10,000th two.
    extraPlainCells = tries / kTriesPerConcession;
    if (tries == kMostTries) throw DataError(fmt::format("level {} does not fit its shape", brief.number));
  }
}

bool Draft::Draw() {
  dressings.clear();
  const Shape& shape = *brief.shape;
  std::vector<Orbit> open = shape.Orbits(shape.Size() >= kLeastCellsForTurns && chance.Range(0, 2));
  chance.Shuffle(open);
  if (!PlaceSpecialCells(open) || CountCells(open) < kFreeCellsAtStart || !LeavesGoodPlay(open)) return false;

  // With 20 open cells and a share of 0.25, 5 cells are to get stacks.
  int stacks = std::lround(CountCells(open) * chance.Range(kShareOfStacks.x, kShareOfStacks.y));
  for (int spare = CountCells(open) - kFreeCellsAtStart; const Orbit& orbit : open) {
    // The last orbit may overshoot the number of stacks by one, or an odd remainder could never be
    // filled by pairs. `spare` has no such slack: the cells that must be free at the start stay
    // free.
    if (std::ssize(orbit) > std::min(stacks + 1, spare) || stacks <= 0 || StandsBeforeSpecialCell(orbit)) continue;
    stacks -= orbit.size();
    spare -= orbit.size();
    dressings.push_back(Dress(Kind::plain, orbit));
  }
  // Tested with the shortest target that tuning may choose, as that is the hardest case for score
  // locks: for a planned 1000 they open at 600 at the latest, still below 700. The brief needs at
  // least one deal.
  return Flaws(*ParseLevel(Text(brief.deals.front(), brief.target * kShortestTarget), "draft")).empty();
}

// Each kind of the brief gets one orbit first, so none is missing. Then covers and locks take
// turns on further orbits until the plain cells are down to the planned number plus any
// concession.
bool Draft::PlaceSpecialCells(std::vector<Orbit>& open) {
  const auto spare = [&] { return CountCells(open) - brief.plainCells; };
  std::vector<Kind> fillers;
  for (const Kind kind : brief.kinds) {
    const int most = kind == Kind::ad || kind == Kind::portal ? kMostOfRareKind : brief.shape->Size();
    if (!Place(kind, most, open)) return false;
    if (IsCover(kind) || IsLock(kind)) fillers.push_back(kind);
  }
  for (std::size_t turn = 0; !fillers.empty() && spare() > extraPlainCells; ++turn) {
    // One cell more than is spare may go, so that a pair can still use up a single spare cell.
    if (!Place(fillers[turn % fillers.size()], spare() + 1, open)) break;
  }
  // Only a shortage is refused here. With three kinds, up to five plain cells fewer than planned
  // will do.
  return spare() >= -kPlainCellsSlack - std::ssize(brief.kinds);
}

bool Draft::Place(Kind kind, int mostCells, std::vector<Orbit>& open) {
  const auto suits = [&](const Orbit& orbit) {
    // A video cell is an extra, and belongs on the rim.
    constexpr std::size_t kNeighboursOnRim = 4;
    const bool onRim = brief.shape->GetMap().Tiles[orbit.front()]->links.size() <= kNeighboursOnRim;
    return std::ssize(orbit) <= mostCells && (kind != Kind::ad || onRim);
  };
  // The orbits were shuffled, so the first that suits is a random choice. It is copied into the
  // dressing before it is erased.
  const auto orbit = std::ranges::find_if(open, suits);
  if (orbit == open.end()) return false;
  dressings.push_back(Dress(kind, *orbit));
  open.erase(orbit);
  return true;
}

/// The plain cells make one field, and whatever needs clears beside it has room for them.
bool Draft::LeavesGoodPlay(const std::vector<Orbit>& open) const {
  const Map& map = brief.shape->GetMap();
  std::set<int> plain;
  for (const Orbit& orbit : open) plain.insert(orbit.begin(), orbit.end());
  // The test for emptiness has to come first, since the walk starts from the first cell.
  if (plain.empty() || Connected(map, plain) < plain.size()) return false;
  // Stacks are not placed yet, so these are special cells only. An orbit is judged by its first
  // cell. One or two portals need three plain neighbours, three portals and chains need two;
  // another cover gets by with fewer if it has at least three links. Locks and video cells always
  // pass.
  return std::ranges::all_of(dressings, [&](const Dressing& dressing) {
    const std::vector<int>& links = map.Tiles[dressing.cells.front()]->links;
    const auto beside = std::ranges::count_if(links, [&](int other) { return plain.contains(other); });
    if (dressing.kind == Kind::portal && dressing.cells.size() < kMostOfRareKind) return beside >= 3;
    if (dressing.kind == Kind::portal || dressing.kind == Kind::chains) return beside >= 2;
    return !IsCover(dressing.kind) || beside >= 2 || links.size() >= 3;
  });
}

/// A stack there would hide what is special about the cell behind it.
bool Draft::StandsBeforeSpecialCell(const Orbit& orbit) const {
  const auto& tiles = brief.shape->GetMap().Tiles;
  const auto hidden = [&](int special) {
    const IVec2 before = tiles[special]->coordinate - IVec2(0, 1);
    return std::ranges::any_of(orbit, [&](int cell) { return tiles[cell]->coordinate == before; });
  };
  // One cell in front of a special one rules out the whole orbit, because all its cells are
  // dressed alike.
  return std::ranges::any_of(dressings, [&](const Dressing& dressing) {
    return dressing.kind != Kind::plain && std::ranges::any_of(dressing.cells, hidden);
  });
}

// The amount drawn here stands as it is for glass and wood; other kinds replace it, add to it or
// leave it unused.
Draft::Dressing Draft::Dress(Kind kind, Orbit cells) {
  Dressing dressing{.cells = std::move(cells), .kind = kind, .amount = chance.Range(1, brief.mostLayers + 1)};
  switch (kind) {
    case Kind::plain:
      dressing.stack = DrawStack(chance.Range(1, brief.mostLayers + 1));
      break;
    case Kind::point:
      dressing.amount = RoundToTen(brief.target * chance.Range(kScoreLocks.x, kScoreLocks.y));
      break;
    case Kind::color:
      dressing.amount = kColorLockStep * chance.Range(kColorLocks.x, kColorLocks.y + 1);
      dressing.keys = {DrawColor()};
      break;
    case Kind::chains:
      // The chance is drawn anew at each check, but it matters only for the last chain: an amount
      // of 3 gives two chains for certain and a third half the time. There is always at least one.
      for (int i = 0; i < std::max(1, dressing.amount - chance.Range(0, 2)); ++i) dressing.keys.push_back(DrawColor());
      dressing.stack = DrawStack(2);
      break;
    case Kind::roof:
      ++dressing.amount;
      dressing.stack = DrawStack(1);
      break;
    case Kind::glass:
      dressing.stack = DrawStack(chance.Range(1, 3));
      break;
    case Kind::ad:
    case Kind::wood:
    case Kind::portal:
      break;
  }
  return dressing;
}

/// The fewer its colours, the more of each, so that no stack hides the cell behind it.
HexColors Draft::DrawStack(int groups) {
  constexpr IVec2 kPiecesByGroups[] = {{3, 6}, {2, 3}, {1, 2}};
  // The table has three rows, so `groups`, and with it the brief's `mostLayers`, must be from 1 to
  // 3. No stack gets more than six pieces: one group of up to 6, two of up to 3, or three of up to
  // 2.
  const IVec2 pieces = kPiecesByGroups[groups - 1];
  HexColors stack;
  // The tops take turns, or a board could come out all in one colour.
  for (HexColor color = palette[stacksDrawn++ % EarlyColors()]; groups > 0; color = DrawColor()) {
    // Equal neighbours would merge into one group, so the colour is drawn again. More than one
    // group therefore needs at least two early colours, or this would never end.
    if (!stack.empty() && stack.front() == color) continue;
    // Groups go in at the front, which is the bottom, so the first colour stays on top.
    stack.insert(stack.begin(), chance.Range(pieces.x, pieces.y + 1), color);
    --groups;
  }
  return stack;
}

// The draft is made before its deal is known, so it keeps to the colours that even the poorest
// deal starts with.
int Draft::EarlyColors() const { return std::ranges::min(brief.deals, {}, &Deal::colors).colors; }

HexColor Draft::DrawColor() { return palette[chance.Range(0, EarlyColors())]; }

int Draft::Count(Kind kind) const {
  int count = 0;
  for (const Dressing& dressing : dressings) {
    // Each layer of a roof counts towards its goal; other kinds count once per cell.
    if (dressing.kind == kind) count += dressing.cells.size() * (kind == Kind::roof ? dressing.amount : 1);
  }
  return count;
}

std::string Draft::GoalsText() const {
  std::vector<std::string> goals;
  for (const Kind kind : brief.kinds) {
    const int count = Count(kind);
    // Goals use the brief's target, not the tuned one, so tuning leaves them alone. A target of
    // 1400 and two portals ask for 22 gems.
    if (kind == Kind::portal) goals.push_back(fmt::format("gem: {}", brief.target / kScorePerGem + count));
    if (!IsCover(kind)) continue;
    const char* name = kind == Kind::chains ? "chain" : boost::describe::enum_to_string(kind, "");
    // 4 covers are all asked for, of 5 only 4, of 12 only 10.
    goals.push_back(fmt::format("{}: {}", name, count - (count - 1) / kSparedOneIn));
  }
  goals.resize(std::min(goals.size(), kMostGoals));
  return goals.empty() ? "" : fmt::format("goals: {{{}}}\n", fmt::join(goals, ", "));
}

std::string Draft::BoardText() const {
  const auto describe = [](const Dressing& dressing) -> std::string {
    const std::string stack = FormatColors(dressing.stack);
    switch (dressing.kind) {
      case Kind::plain:
        return "stack: " + stack;
      case Kind::ad:
        return "ad: true";
      case Kind::color:
        return fmt::format("color: {}, point: {}", NameOf(dressing.keys.front()), dressing.amount);
      case Kind::chains:
        return fmt::format("chains: {}, stack: {}", FormatColors(dressing.keys), stack);
      case Kind::portal:
        return fmt::format("portal: {}", kCoinChance);
      default:
        return fmt::format("{}: {}{}", boost::describe::enum_to_string(dressing.kind, ""), dressing.amount,
                           stack.empty() ? "" : ", stack: " + stack);
    }
  };

  std::string symbols(brief.shape->Size(), '.');
  std::string legend;
  for (char symbol = 'a'; const Dressing& dressing : dressings) {
    for (const int cell : dressing.cells) symbols[cell] = symbol;
    legend += fmt::format("  {}: {{{}}}\n", symbol++, describe(dressing));
  }
  // The 2 tells YAML how deep the block is indented. Otherwise it would take the leading spaces of
  // the first row for indentation, and the rows would lose their offsets.
  std::string board = "board: |2\n";
  // The dots of the drawing stand for the cells in order of their index, so the n-th dot takes the
  // n-th symbol. Cells without a dressing stay dots.
  for (auto symbol = symbols.begin(); const char character : brief.shape->Drawing()) {
    if (board.back() == '\n' && character != '\n') board += "  ";
    board += character == '.' ? *symbol++ : character;
  }
  return board + (legend.empty() ? "" : "legend:\n") + legend;
}

std::string Draft::Text(const Deal& deal, int target) const {
  std::vector<std::string> colors;
  for (int i = 0; i < deal.colors + deal.lateColors; ++i) {
    // With a target of 1000, the first late colour joins at 300 and the second at 550. The palette
    // must hold all colours of the deal.
    const int from = RoundToTen(brief.target * (kFirstLateColor + kLateColorStep * (i - deal.colors)));
    colors.push_back(
        fmt::format("{}: {{{}}}", NameOf(palette[i]), i < deal.colors ? "" : fmt::format("point: {}", from)));
  }
  std::string text = fmt::format("# Made by scripts/levels, on the shape \"{}\".\ntarget: {}\n{}{}",
                                 brief.shape->Name(), target, GoalsText(), BoardText());
  text += fmt::format("colors: {{{}}}\npieces: {}\ngroups: {}\n", fmt::join(colors, ", "), Pair(deal.pieces),
                      Pair(deal.groups));
  if (deal.groups.y > 2) text += fmt::format("groupsUpTo: {{{}: [1, 2]}}\n", RoundToTen(brief.target * kGentleStart));
  return text;
}

}  // namespace zantrix::levels
