#pragma once

#include <functional>

#include "drive/driver.h"
#include "drive/strategy.h"

namespace zantrix {

struct BotOptions {
  /// Gives none when no move is possible.
  std::function<std::optional<DropChoice>()> choose = BestDrop;
  int dragFrames = 10;
  /// It gives up after so many moves.
  int mostMoves = 2000;
  /// Runs whenever the board has come to rest after a move.
  std::function<void()> afterMove;
};

struct Outcome {
  bool won = false;
  int moves = 0;
};

/// Plays the loaded level by pointer, closing explanations and following tutorials, and returns at the verdict. It uses
/// no power-up, revive or video of its own accord. Throws when the game neither takes a move nor ends, and when the
/// level is already won. A level that is already lost, and not revived, is lost in 0 moves.
Outcome Autoplay(Driver& driver, const BotOptions& options = {});

}  // namespace zantrix
