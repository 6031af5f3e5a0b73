#pragma once

#include <deque>

#include "board/board_entity.h"
#include "engine/core/random.h"

namespace zantrix {

/// Pours and clears a board's stacks until nothing more can happen, and then says so once.
///
/// The order in which it does so is part of the rules. It sits on the board, and a run ends with them. A run that is
/// begun again on the board it began with, saved and taken up after a kill, ends on the same board.
class BoardResolver : public Component {
 public:
  void SetFlipAudio(Audio audio) { flipAudio = std::move(audio); }
  /// Runs when a run has settled, still `Running`.
  void SetOnSettled(Callback callback) { onSettled = std::move(callback); }

  /// Starts a run at a cell. During a run, the cell waits its turn within that run.
  void QueueCheck(TileEntity& tileEntity);
  /// Still true while the `BoardSignal` is heard.
  bool Running() const { return running; }
  /// The chance of what the run's clears pay: drawn afresh from the board as it stood when the run began.
  RandomStream& Chance() { return chance; }

 private:
  Routine IECheck();
  Routine Examine(Ref<TileEntity> tile);
  Tween Pour(TileEntity& from, TileEntity& to);
  Tween Flip(HexEntity& piece, Vec3 direction, Vec3 target);
  Tween ClearPass();
  /// Returns whether there is anything to examine.
  bool TakeUpDeferred();

  Audio flipAudio;
  Callback onSettled;
  RandomStream chance;
  std::deque<Ref<TileEntity>> needCheckTileEntities;
  std::deque<Ref<TileEntity>> needAddAfterCheckTileEntities;
  bool running = false;
};

/// Shows the count of every stack, and hides those of the empty cells.
Tween RefreshCounts(const BoardEntity& board);

}  // namespace zantrix
