#pragma once

#include <string>
#include <vector>

#include "board/data/level.h"

namespace zantrix::levels {

/// What is wrong with a level that the game would load all the same: wrong links, a goal out of reach, a lock or cover
/// that cannot open without a video or a power-up, stacks that should already have merged. Empty for a sound level.
std::vector<std::string> Flaws(const Level& level);

}  // namespace zantrix::levels
