#pragma once

#include <optional>

namespace zantrix {

/// Counts the commits of the stores in this process, and with `killAt` raises SIGKILL just before that commit, as a
/// phone may kill the game between two writes of one frame. For the scripted player's process only.
void CountCommits(std::optional<long> killAt);

/// The commits made so far in this process; 0 unless they are counted.
long CommitsSoFar();

}  // namespace zantrix
