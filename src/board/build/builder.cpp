/*
 * Builds a board from a level by making one cell for each tile in map order, linking the cells and
 * handing them to a new board. Saved state is loaded next, and only then do the cells set up their
 * objectives, because those build covers from the layer counts and stack heights that loading may
 * change. A state passed in takes precedence over the level's own, and with neither the cells stay
 * as their tile data bound them. Last, at most one tutorial is attached.
 */
#include "board/build/builder.h"

#include "board/build/tile_creator.h"
#include "engine/device/preferences.h"
#include "level/tutorials/cell_tutorials.h"

namespace zantrix {
namespace {

std::vector<Ref<TileEntity>> CreateCells(const Map& map, const ICreator<TileEntity, Tile>& creator, Node& board) {
  std::vector<Ref<TileEntity>> cells;
  for (const auto& tile : map.Tiles) {
    const int index = static_cast<int>(cells.size());
    TileEntity& cell = *cells.emplace_back(creator.Create(*tile));
    Node& node = cell.GetNode();
    node.SetName(fmt::format("{}({})", node.Name(), index));
    node.SetParent(&board, Keep::Local);
    cell.Place(index, map.PositionOf(*tile));
  }
  // Links need a second pass, since a tile may link to a cell that comes later in the map. A link
  // beyond the last cell makes `at` throw.
  for (const auto& cell : cells) {
    std::vector<Ref<TileEntity>> links;
    for (const int link : map.Tiles[cell->TileIndex()]->links) links.push_back(cells.at(link));
    cell->SetTileLinks(std::move(links));
  }
  return cells;
}

/// Only the first kind of cell that the player has not met yet is explained.
void ArmTutorial(BoardEntity& board) {
  for (const auto& cell : board.TileEntities()) {
    const auto explained = cell.As<IRequireTutorial>();
    if (!explained || Preferences::Has(explained->TutorialKey())) continue;
    board.GetNode().Add<TutorialChecker>().Setup(explained->TutorialKey());
    return;
  }
}

}  // namespace

BoardEntity& Builder::Build() const {
  BoardEntity& board = boardCreator.Create();
  board.Assemble(level.map, CreateCells(*level.map, tileCreator, board.GetNode()));
  if (const Level::Saved* state = saved ? saved : level.saved.get()) Load(board, *state);
  for (const auto& cell : board.TileEntities()) {
    if (const auto objective = cell.As<IObjective>()) objective->InitializeObjective();
  }
  ArmTutorial(board);
  return board;
}

void Builder::Load(BoardEntity& board, const Level::Saved& state) const {
  // Saved tiles carry no index here: the first goes to cell 0, the second to cell 1, so they must
  // keep the map's order.
  for (int index = 0; const auto& tile : state.tiles) board[index++].Load(*tile);
  if (!state.stack) return;
  for (const auto& [index, colors] : *state.stack) {
    TileEntity& cell = board[index];
    for (const HexColor color : colors) {
      HexEntity& piece = stackCreator.Create();
      piece.SetHexColor(color);
      piece.GetNode().SetParent(&board.GetNode());
      // The count is read before the push, so it is the slot that this piece is about to fill: 0
      // for the first piece in an empty cell.
      piece.GetNode().SetLocalPosition(cell.StackPosition(cell.Count()));
      cell.Push(piece);
    }
    cell.ShowCountImmediate();
  }
}

BoardEntity& BuildBoard(const Level& level, const Level::Saved* saved, Ref<HexEntity> hexTemplate) {
  return Builder{level, saved, CreateFromEmpty<BoardEntity>(level.name), TileCreator(),
                 CreateFromPool<HexEntity>(hexTemplate)}
      .Build();
}

}  // namespace zantrix
