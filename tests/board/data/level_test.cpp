/*
 * Parses levels from short texts and tests what happens to them next: linking the cells, the trip
 * to bytes and back, the refusal of unplayable levels, the restoring of a saved board and the
 * random dealing of stacks. The fixture offers a fixed sample of 19 cells and small boards drawn
 * by the test itself. Cases that spoil a level each parse a new one, so no damage carries over.
 */
#include <gmock/gmock.h>

#include "board/data/level_file.h"
#include "board/data/module.h"
#include "board/data/validation.h"
#include "board/geometry/board_helper.h"
#include "engine/core/random.h"
#include "engine/reflect/binary.h"
#include "engine/reflect/types.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using enum HexColor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelData : public testing::Test {
 protected:
  LevelData() { RegisterLevelData(Global<Types>()); }

  static std::shared_ptr<Level> Sample() { return ParseLevel(kEveryKindOfCell, "sample"); }
  // The board goes between double quotes, so callers write a row break as an escaped backslash and
  // n, which the parser decodes. The legend is pasted in unquoted and needs its own braces. The
  // restore test relies on the target of 50 and the name x.
  static std::shared_ptr<Level> Drawn(std::string_view board, std::string_view legend = "{}") {
    return ParseLevel(fmt::format("{{target: 50, colors: {{RED: {{}}}}, board: \"{}\", legend: {}}}", board, legend),
                      "x");
  }
};

TEST_F(LevelData, ADrawnBoardIsCentredAndLinkedClockwiseFromAbove) {
  const auto level = Sample();
  const Map& map = *level->map;
  ASSERT_EQ(map.Size(), 19);
  // Links run above, upper right, lower right, below, lower left, upper left, and neighbours
  // beyond the edge are left out rather than marked. The top cell 0 therefore lists just 2, 4 and
  // 1.
  EXPECT_THAT(map.Tiles[9]->links, ElementsAre(4, 7, 12, 14, 11, 6));
  EXPECT_THAT(map.Tiles[0]->links, ElementsAre(2, 4, 1));
  EXPECT_NEAR(glm::length(map.PositionOf(*map.Tiles[9])), 0, 1e-5);
  EXPECT_NEAR(map.PositionOf(*map.Tiles[0]).z, 2 * BoardHelper::kRowStep, 1e-5);
  EXPECT_THAT(*level->saved->stack->Find(10), ElementsAre(YELLOW, YELLOW, RED, RED, RED));
  EXPECT_NEAR(map.GetBounds(0).up, 2 * BoardHelper::kRowStep + BoardHelper::kRadius, 1e-5);
  EXPECT_NEAR(map.GetBounds(90).left, map.GetBounds(0).up, 1e-5);

  // Whichever column the drawing begins and ends in, linked cells touch.
  for (const auto* board : {".\\n  .\\n.", "  .\\n.\\n  .", ".   .\\n  .", "  .\\n.   ."}) {
    const auto small = Drawn(board)->map;
    for (const auto& tile : small->Tiles) {
      EXPECT_FALSE(tile->links.empty());
      for (const int link : tile->links) {
        EXPECT_NEAR(glm::distance(small->PositionOf(*tile), small->PositionOf(*small->Tiles[link])), 0.988, 0.01)
            << board;
      }
    }
  }
}

TEST_F(LevelData, AFaultyFileSaysWhatIsWrong) {
  // Cells of one row stand four characters apart, because the column between them is drawn on the
  // neighbouring rows. A gap of two puts the second dot where this row can have no cell.
  EXPECT_THAT([] { Drawn(". ."); }, ThrowsMessage<DataError>(HasSubstr("off the grid")));
  EXPECT_THAT([] { Drawn("z"); }, ThrowsMessage<DataError>(HasSubstr("not in the legend")));
  EXPECT_THAT([] { Drawn("z", "{z: {ad: true, wood: 1}}"); }, ThrowsMessage<DataError>(HasSubstr("one kind")));
  EXPECT_THAT([] { Drawn("z", "{z: {stack: RX}}"); }, ThrowsMessage<DataError>(HasSubstr("colours")));
}

TEST_F(LevelData, ALevelSurvivesTheWayThroughTheServer) {
  Level::Server sent = Sample()->ToServer();
  sent.Id = "from afar";
  const Bytes bytes = ToBinary(sent);
  const auto level = Level::FromServer(FromBinary<Level::Server>(bytes));
  RequirePlayable(*level);
  EXPECT_EQ(level->name, "from afar");
  EXPECT_EQ(dynamic_cast<ColorTile&>(*level->map->Tiles[16]).point, 15);
  EXPECT_EQ(level->requirements[0]->Kind(), "Zantrix.WoodTileCountRequirement, Zantrix");
  EXPECT_EQ(BinaryTypeName(typeid(AdTile::Saved)), "Zantrix.AdTile.Saved, Zantrix");

  Level::Server again = level->ToServer();
  // A Level gives its server form an empty Id. This line checks that and at once puts back the Id
  // that was sent, or the byte comparison below would fail on the Id alone.
  EXPECT_EQ(std::exchange(again.Id, sent.Id), "");
  EXPECT_EQ(ToBinary(again), bytes);
}

TEST_F(LevelData, ALevelThatCannotBePlayedIsRefused) {
  // The lambdas capture nothing, which lets them convert to plain function pointers. The sample's
  // cells are 0 to 18, so 19 is the first index past the end and -1 lies just before the start.
  const std::pair<const char*, void (*)(Level&)> cases[] = {
      {"outside the board", [](Level& level) { level.map->Tiles[0]->links.push_back(19); }},
      {"outside the board", [](Level& level) { (*level.saved->stack)[-1] = {RED}; }},
      {"linked to itself", [](Level& level) { level.map->Tiles[3]->links.push_back(3); }},
      {"colour is unknown", [](Level& level) { (*level.saved->stack)[4] = {HexColor{9}}; }},
      {"missing", [](Level& level) { level.map->Tiles[2] = nullptr; }},
      {"missing", [](Level& level) { level.spawn = nullptr; }},
      {"missing", [](Level& level) { level.spawn->colors[RED] = nullptr; }},
      {"one kind", [](Level& level) { level.requirements.push_back(level.requirements[1]); }},
      {"score 0",
       [](Level& level) {
         level.spawn->colors = {{RED, std::make_shared<HexDetail>()}};
       }},
      {"too high", [](Level& level) { level.spawn->defaultRange.max = INT_MAX; }},
  };
  for (const auto& [problem, spoil] : cases) {
    const auto level = Sample();
    spoil(*level);
    EXPECT_THAT([&] { RequirePlayable(*level); }, ThrowsMessage<DataError>(HasSubstr(problem)));
  }
}

// Builds a saved cell state from pairs of member pointer and value, assigned in order by the fold.
// State is deduced from the pairs, so a call without any must name it. It has to derive from
// Tile::Saved, the type returned.
template <class State, class... Values>
std::shared_ptr<Tile::Saved> StateOf(std::pair<Values State::*, Values>... values) {
  auto state = std::make_shared<State>();
  ((*state.*values.first = values.second), ...);
  return state;
}

TEST_F(LevelData, OnlyABoardWithAMoveLeftIsRestored) {
  const struct {
    const char* cell;
    std::shared_ptr<Tile::Saved> state;
    bool restored;
  } cases[] = {
      {"{}", StateOf<Tile::Saved>(), true},
      {"{}", nullptr, false},
      {"{portal: 1}", StateOf<Tile::Saved>(), false},
      {"{point: 20}", StateOf<Tile::Saved>(), true},
      {"{point: 21}", StateOf<Tile::Saved>(), false},
      {"{ad: true}", StateOf<AdTile::Saved>(), false},
      {"{ad: true}", StateOf(std::pair(&AdTile::Saved::IsOpen, true)), true},
      {"{color: RED, point: 5}", StateOf(std::pair(&ColorTile::Saved::Claimed, 4)), false},
      {"{color: RED, point: 5}", StateOf(std::pair(&ColorTile::Saved::Claimed, 5)), true},
      {"{roof: 2}", StateOf(std::pair(&RoofTile::Saved::RoofCount, 1)), false},
      {"{glass: 2}", StateOf<GlassTile::Saved>(), true},
      {"{wood: 2}", StateOf<GlassTile::Saved>(), false},
      {"{chains: RB}", StateOf(std::pair(&LockChainTile::Saved::unlock1, true)), false},
      {"{chains: R}", StateOf(std::pair(&LockChainTile::Saved::unlock1, true)), true},
  };
  for (const auto& [cell, state, restored] : cases) {
    const auto level = Drawn("z   .", fmt::format("{{z: {}}}", cell));
    Level::Saved saved{.Id = "x", .totalHexClaimed = 20, .tiles = {state, StateOf<Tile::Saved>()}};
    // The second cell is filled, so a move is left just when the first can take a stack. With 20
    // claimed, a cell asking for 20 is open and one asking for 21 is shut; a RED cell of 5 opens
    // at 5 claimed, not at 4.
    saved.stack.emplace()[1] = {RED};
    EXPECT_EQ(CanRestore(*level, saved), restored) << cell;
    saved.Id = "another level";
    EXPECT_FALSE(CanRestore(*level, saved));
  }

  // Play goes on past the target while a goal is unmet, and the restored score opens what it reaches.
  const auto level = Drawn("z   .", "{z: {point: 60}}");
  Level::Saved saved{.Id = "x", .totalHexClaimed = 60, .tiles = {StateOf<Tile::Saved>(), StateOf<Tile::Saved>()}};
  saved.stack.emplace()[1] = {RED};
  EXPECT_TRUE(CanRestore(*level, saved));
}

TEST_F(LevelData, TheGeneratorFollowsScoreWeightsAndRanges) {
  const auto level = Sample();
  Spawn& spawn = *level->spawn;
  spawn.rangeByPoint[10] = {4, 0};
  level->Initialize(false);
  EXPECT_EQ(spawn.GetRange(10), (Range<int>{4, 0}));
  EXPECT_EQ(spawn.GetRange(11), (Range<int>{1, 2}));
  EXPECT_EQ(spawn.GetRange(31), (Range<int>{1, 3}));
  EXPECT_EQ(Spawn::Random({0, 0}), 1);
  EXPECT_EQ(Spawn::Random({3, 1}), 3);

  std::map<HexColor, int> drawn;
  std::set<int> sizes;
  for (int i = 0; i < 3000; ++i) {
    const Spawn::Group group = spawn.Color(YELLOW, 39);
    ++drawn[group.color];
    sizes.insert(group.count);
  }
  // YELLOW, passed as the first argument, is not among the colours drawn. A 2 to 1 split of 3000
  // draws has a standard deviation of about 26, so the margin of 100 allows nearly four of them.
  EXPECT_EQ(drawn.size(), 2);
  EXPECT_NEAR(drawn[RED], 2000, 100);
  EXPECT_NEAR(drawn[GREEN], 1000, 100);
  EXPECT_THAT(sizes, ElementsAre(2, 3, 4));

  // With a single colour every other group is empty.
  spawn.colors = {{BLUE, std::make_shared<HexDetail>(HexDetail{.point = 5, .range = {3, 3}})}};
  // Two filled groups of 3 make the 6 pieces. The colour starts at score 5, so at 4 there is
  // nothing to draw from.
  EXPECT_EQ(spawn.Make(5), HexColors(6, BLUE));
  EXPECT_TRUE(spawn.Make(4).empty());
}

}  // namespace
}  // namespace zantrix
