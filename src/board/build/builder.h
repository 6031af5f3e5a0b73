#pragma once

#include "board/board_entity.h"
#include "board/build/creators.h"

namespace zantrix {

/// Turns a level into a live board.
struct Builder {
  /// The board stands at the root of the scene.
  BoardEntity& Build() const;

  const Level& level;
  /// The level in progress; null for the level's own initial state.
  const Level::Saved* saved;
  const ICreator<BoardEntity>& boardCreator;
  const ICreator<TileEntity, Tile>& tileCreator;
  const ICreator<HexEntity>& stackCreator;

 private:
  void Load(BoardEntity& board, const Level::Saved& state) const;
};

/// Builds a level's board from the usual templates, with pieces from the scene's pool.
BoardEntity& BuildBoard(const Level& level, const Level::Saved* saved, Ref<HexEntity> hexTemplate);

}  // namespace zantrix
