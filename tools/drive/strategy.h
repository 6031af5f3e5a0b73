#pragma once

#include <optional>
#include <vector>

namespace zantrix {

/// One move: a slot of the tray and the cell that its stack goes to.
struct DropChoice {
  int slot = 0;
  int cell = 0;
};

/// Every move that the loaded level allows just now.
std::vector<DropChoice> PossibleDrops();

/// The move that looks best to a practised player who judges by the tops of the stacks and plays nothing through.
/// The levels are tuned against it, so a change here calls for `scripts/levels` to be run again.
std::optional<DropChoice> BestDrop();

}  // namespace zantrix
