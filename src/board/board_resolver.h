#pragma once

#include <deque>

#include "board/board_entity.h"

namespace zantrix {

/// Pours and clears a board's stacks until nothing more can happen, and then broadcasts one `BoardSignal`.
///
/// The order in which it does so is part of the rules. It sits on the board, and a run ends with them.
class BoardResolver : public Component {
 public:
  void SetFlipAudio(Audio audio) { flipAudio = std::move(audio); }

  /// Starts a run at a cell. During a run, the cell waits its turn within that run.
  void QueueCheck(TileEntity& tileEntity);
  /// Still true while the `BoardSignal` is heard.
  bool Running() const { return running; }

 private:
  Routine IECheck();
  Routine Examine(Ref<TileEntity> tile);
  Tween Pour(TileEntity& from, TileEntity& to);
  Tween Flip(HexEntity& piece, Vec3 direction, Vec3 target);
  Tween ClearPass();
  /// Returns whether there is anything to examine.
  bool TakeUpDeferred();

  Audio flipAudio;
  std::deque<Ref<TileEntity>> needCheckTileEntities;
  std::deque<Ref<TileEntity>> needAddAfterCheckTileEntities;
  bool running = false;
};

/// Shows the count of every stack, and hides those of the empty cells.
Tween RefreshCounts(const BoardEntity& board);

}  // namespace zantrix
