#pragma once

#include "board/data/level.h"

namespace zantrix {

/// Throws `DataError`, saying why, unless the board can build and run the level.
void RequirePlayable(const Level& level);

/// Whether a level in progress is sound and this level's.
bool CanTakeUp(const Level& level, const Level::Saved& saved);
/// Whether a level in progress may be restored as it stands: `CanTakeUp`, and it leaves the player a move or has a
/// clear still to come.
bool CanRestore(const Level& level, const Level::Saved& saved);

}  // namespace zantrix
