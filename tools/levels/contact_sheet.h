#pragma once

#include <vector>

#include "levels/arena.h"
#include "platform/bitmap.h"

namespace zantrix::levels {

/// The boards of built-in levels as the game draws them at the start, ten to a row.
platform::Bitmap DrawContactSheet(Arena& arena, const std::vector<int>& levels);

}  // namespace zantrix::levels
