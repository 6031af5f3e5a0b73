#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/data/level.h"

namespace zantrix {

// The authored form of a level, which docs/levels.md describes. Both throw `DataError` for a level that does not read
// or cannot be played.

/// The level in the data file at an address, named after the file.
std::shared_ptr<Level> ReadLevelFile(std::string_view address);
std::shared_ptr<Level> ParseLevel(std::string_view yaml, std::string name);

}  // namespace zantrix
