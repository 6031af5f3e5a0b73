#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/fields.h"

namespace zantrix {

/// The colour of a piece. `NONE` marks the absence of one, such as a chain that is broken.
enum class HexColor : std::int32_t { NONE, YELLOW, RED, VIOLET, BLUE, CYAN, GREEN, ORANGE, BLACK };
ENUM_NAMES(HexColor, NONE, YELLOW, RED, VIOLET, BLUE, CYAN, GREEN, ORANGE, BLACK)

constexpr bool IsPieceColor(HexColor color) { return color >= HexColor::YELLOW && color <= HexColor::BLACK; }

/// The colours of a stack, bottom first.
using HexColors = std::vector<HexColor>;

/// Reads the shorthand of level files: a letter of "YRVBCGOK" for each colour, and a count where it repeats. "R3B" is
/// a blue piece on three red ones. Throws `DataError` for anything else.
HexColors ParseColors(std::string_view text);
std::string FormatColors(const HexColors& colors);

}  // namespace zantrix
