/*
 * Turns the authored form of a level into a `Level`. The data reader fills a `File`, from which
 * `MakeLevel` builds the spawn, the board and the goals before it checks the whole. The board is a
 * drawing, which `ReadMarks` turns into a list of marks in reading order. A mark's index in that
 * list is also the index of its cell, and both the links and the starting stacks rely on this.
 */
#include "board/data/level_file.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "board/data/validation.h"
#include "board/geometry/board_helper.h"
#include "engine/assets/assets.h"

namespace zantrix {

using namespace engine;

namespace level_file {

/// Colours in shorthand.
struct Letters {
  static Letters FromText(std::string_view text) { return {ParseColors(text)}; }
  std::string ToText() const { return FormatColors(colors); }

  HexColors colors;
};

/// What a character of the drawn board stands for.
struct Cell {
  bool ad = false;
  // An absent value differs from zero: `portal` at 0 still makes a portal, while a missing one
  // leaves the cell to the other fields.
  std::optional<HexColor> color;
  std::optional<int> point;
  std::optional<int> glass;
  std::optional<int> roof;
  std::optional<int> wood;
  std::optional<Letters> chains;
  std::optional<float> portal;
  Letters stack;

  FIELDS(Cell, (), ad, color, point, glass, roof, wood, chains, portal, stack)
};

struct Dealt {
  int point = 0;
  float ratio = 1;
  // When absent, the file's own `pieces` applies.
  std::optional<IVec2> pieces;

  FIELDS(Dealt, (), point, ratio, pieces)
};

// Each goal needs a case in `MakeGoal`, which throws for one that it does not know.
enum class Goal { gem, glass, chain, roof, wood };
ENUM_NAMES(Goal, gem, glass, chain, roof, wood)

struct File {
  int target = 0;
  OrderedMap<Goal, int> goals;
  std::string board;
  std::map<std::string, Cell> legend;
  OrderedMap<HexColor, Dealt> colors;
  // The two ends of a range, x first; a single 1 sets both.
  IVec2 pieces{1};
  IVec2 groups{1};
  OrderedMap<int, IVec2> groupsUpTo;
  // These two may be null, for a plain `Level` and a plain `Spawn`. Otherwise the objects read
  // from the file are filled in and used themselves.
  std::shared_ptr<Level> kind;
  std::shared_ptr<Spawn> generator;

  FIELDS(File, (), target, goals, board, legend, colors, pieces, groups, groupsUpTo, kind, generator)
};

}  // namespace level_file

namespace {

using namespace level_file;

constexpr char kPlainCell = '.';
constexpr int kCharactersPerColumn = 2;
/// From a cell to its neighbours in the drawing, in columns and lines: clockwise from the one above.
const IVec2 kNeighbours[] = {{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}};

/// A character of the drawing.
struct Mark {
  char symbol;
  /// Its column and its line.
  IVec2 place;
};

// Places are first counted in characters, and the columns are converted only once the grid has
// been checked.
std::vector<Mark> ReadMarks(std::string_view drawing) {
  std::vector<Mark> marks;
  IVec2 cursor(0);
  for (const char symbol : drawing) {
    if (symbol != ' ' && symbol != '\n') marks.push_back({symbol, cursor});
    cursor = symbol == '\n' ? IVec2(0, cursor.y + 1) : cursor + IVec2(1, 0);
  }
  if (marks.empty()) throw DataError("the board has no cells");

  // Copied before the loop below, which overwrites the columns, the first mark's included.
  const IVec2 first = marks.front().place;
  const int left = std::ranges::min(marks, {}, [](const Mark& mark) { return mark.place.x; }).place.x;
  for (Mark& mark : marks) {
    const IVec2 offset = mark.place - first;
    // Neighbours lie two characters and one line apart, or two lines apart, so this sum is a
    // multiple of 4 for every cell on the first one's grid. Two characters right and one line down
    // gives 2 + 2 = 4; two characters right on the same line gives 2 and is refused.
    if ((offset.x + offset.y * kCharactersPerColumn) % (2 * kCharactersPerColumn) != 0) {
      throw DataError(fmt::format("'{}' in line {} of the board is off the grid", mark.symbol, mark.place.y + 1));
    }
    // Exact, since the check leaves only even distances between marks.
    mark.place.x = (mark.place.x - left) / kCharactersPerColumn;
  }
  return marks;
}

// `Kind` is deduced from the member pointers, so a field must be declared in the kind itself: a
// pointer to an inherited field has the base's type, and would make a base tile.
template <class Kind, class... Members>
std::shared_ptr<Tile> Make(std::pair<Members Kind::*, Members>... members) {
  auto tile = std::make_shared<Kind>();
  ((*tile.*members.first = members.second), ...);
  return tile;
}

std::shared_ptr<Tile> MakeChained(HexColors chains) {
  constexpr std::size_t kChains = 3;
  // Has to come before the resize, which would silently cut a longer row. A shorter one is filled
  // up: "RB" gives red, blue and `NONE`.
  if (chains.size() > kChains) throw DataError("a cell has at most three chains");
  chains.resize(kChains, HexColor::NONE);
  return Make(std::pair(&LockChainTile::color1, chains[0]), std::pair(&LockChainTile::color2, chains[1]),
              std::pair(&LockChainTile::color3, chains[2]));
}

// Collects every kind that the cell asks for, so that a mixture can be refused. `point` makes a
// kind of its own only without `color`.
std::shared_ptr<Tile> MakeTile(const Cell& cell) {
  std::vector<std::shared_ptr<Tile>> kinds;
  if (cell.ad) kinds.push_back(Make<AdTile>());
  if (cell.color) {
    if (!cell.point) throw DataError("a cell with `color` needs `point`");
    kinds.push_back(Make(std::pair(&ColorTile::color, *cell.color), std::pair(&ColorTile::point, *cell.point)));
  } else if (cell.point) {
    kinds.push_back(Make(std::pair(&PointTile::point, *cell.point)));
  }
  if (cell.glass) kinds.push_back(Make(std::pair(&GlassTile::glassCount, *cell.glass)));
  if (cell.roof) kinds.push_back(Make(std::pair(&RoofTile::roofCount, *cell.roof)));
  if (cell.wood) kinds.push_back(Make(std::pair(&WoodTile::woodCount, *cell.wood)));
  if (cell.chains) kinds.push_back(MakeChained(cell.chains->colors));
  if (cell.portal) kinds.push_back(Make(std::pair(&PortalTile::coinRate, *cell.portal)));
  if (kinds.size() > 1) throw DataError("a cell is of more than one kind");
  return kinds.empty() ? Make<Tile>() : kinds.front();
}

Cell LookUp(const File& file, char symbol) {
  // The legend comes first, so it can give the plain character a meaning too.
  if (const auto entry = file.legend.find({symbol}); entry != file.legend.end()) return entry->second;
  if (symbol != kPlainCell) throw DataError(fmt::format("'{}' is not in the legend", symbol));
  return {};
}

/// Lines count down by half rows, where rows count up and odd columns hang half a row low.
IVec2 CoordinateOf(const Mark& mark, const Mark& last) {
  const int halfRows = last.place.y - mark.place.y + last.place.x % 2;
  return {mark.place.x, (halfRows + mark.place.x % 2) / 2};
}

std::vector<int> LinksOf(const Mark& mark, const std::vector<Mark>& marks) {
  std::vector<int> links;
  // Keeps the order of `kNeighbours`, which decides ties in merges. Missing neighbours are
  // skipped, so a place in the list does not tell the direction.
  for (const IVec2& step : kNeighbours) {
    const auto neighbour = std::ranges::find(marks, mark.place + step, &Mark::place);
    if (neighbour != marks.end()) links.push_back(static_cast<int>(neighbour - marks.begin()));
  }
  return links;
}

void Measure(Map& map) {
  Vec2 least(std::numeric_limits<float>::max());
  Vec2 most(std::numeric_limits<float>::lowest());
  for (const auto& tile : map.Tiles) {
    const Vec2 place(tile->coordinate.x, BoardHelper::GetY(tile->coordinate));
    least = glm::min(least, place);
    most = glm::max(most, place);
  }
  map.Middle = least + most;
  // The added 1 counts cells instead of the gaps between them: columns 0 to 4 give 5.
  map.Bound = glm::ceil(most - least + 1.0f);
}

void ReadBoard(const File& file, Level& level) {
  const std::vector<Mark> marks = ReadMarks(file.board);
  OrderedMap<int, HexColors> stacks;
  level.map = std::make_shared<Map>();
  for (const Mark& mark : marks) {
    const Cell cell = LookUp(file, mark.symbol);
    // Must run before the tile is added, while the size is still the index of this cell.
    if (!cell.stack.colors.empty()) stacks[level.map->Size()] = cell.stack.colors;
    Tile& tile = *level.map->Tiles.emplace_back(MakeTile(cell));
    tile.coordinate = CoordinateOf(mark, marks.back());
    tile.links = LinksOf(mark, marks);
  }
  Measure(*level.map);
  // The level must have its name by now, as the starting state is stored under it.
  if (!stacks.empty()) level.saved = std::make_shared<Level::Saved>(Level::Saved{.Id = level.name, .stack = stacks});
}

std::shared_ptr<Spawn> MakeSpawn(const File& file) {
  const auto range = [](IVec2 ends) { return Range<int>{ends.x, ends.y}; };
  auto spawn = file.generator ? file.generator : std::make_shared<Spawn>();
  for (const auto& [color, dealt] : file.colors) {
    // Replaces a colour that the generator already lists and leaves its others alone.
    spawn->colors[color] =
        std::make_shared<HexDetail>(HexDetail{dealt.point, dealt.ratio, range(dealt.pieces.value_or(file.pieces))});
  }
  for (const auto& [score, groups] : file.groupsUpTo) spawn->rangeByPoint[score] = range(groups);
  spawn->defaultRange = range(file.groups);
  return spawn;
}

std::shared_ptr<CountRequirement> MakeGoal(Goal goal) {
  switch (goal) {
    case Goal::gem:
      return std::make_shared<GemCountRequirement>();
    case Goal::glass:
      return std::make_shared<GlassTileCountRequirement>();
    case Goal::chain:
      return std::make_shared<LockChainCountRequirement>();
    case Goal::roof:
      return std::make_shared<RoofCountRequirement>();
    case Goal::wood:
      return std::make_shared<WoodTileCountRequirement>();
  }
  throw DataError("a goal is unknown");
}

/// `where` names the level in a failure.
std::shared_ptr<Level> MakeLevel(const File& file, std::string name, std::string_view where) {
  auto level = file.kind ? file.kind : std::make_shared<Level>();
  level->name = std::move(name);
  level->totalHexRequired = file.target;
  // Only a `DataError` gets the level's name put in front; other exceptions pass unchanged.
  try {
    level->spawn = MakeSpawn(file);
    ReadBoard(file, *level);
    for (const auto& [kind, count] : file.goals) {
      const auto goal = MakeGoal(kind);
      goal->count = count;
      level->requirements.push_back(goal);
    }
    // Comes last, when spawn, board and goals are all in place.
    RequirePlayable(*level);
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", where, error.what()));
  }
  return level;
}

}  // namespace

std::shared_ptr<Level> ReadLevelFile(std::string_view address) {
  return MakeLevel(Assets::ReadData<File>(address), std::filesystem::path(address).stem(), address);
}

std::shared_ptr<Level> ParseLevel(std::string_view yaml, std::string name) {
  // Copied because `name` is moved into the call, while a failure still has to quote it.
  const std::string where = name;
  return MakeLevel(Assets::ParseData<File>(yaml), std::move(name), where);
}

}  // namespace zantrix
