/*
 * Converts between a stack's colours and their shorthand, where a letter's place in `kLetters` is
 * the value of its colour.
 */
#include "board/data/hex_color.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace zantrix {
namespace {

/// By colour value.
constexpr std::string_view kLetters = "-YRVBCGOK";

}  // namespace

HexColors ParseColors(std::string_view text) {
  HexColors colors;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end;) {
    const char letter = *next++;
    if (letter == ' ') continue;
    const std::size_t value = kLetters.find(letter);
    if (value == std::string_view::npos) throw engine::DataError(fmt::format("\"{}\" is no row of colours", text));
    // Stays 1 when no digits follow. A count above 255 does not fit: its digits are left unread,
    // and the next turn rejects the first of them as a letter.
    std::uint8_t count = 1;
    const auto [after, error] = std::from_chars(next, end, count);
    if (error == std::errc()) next = after;
    colors.insert(colors.end(), count, static_cast<HexColor>(value));
  }
  return colors;
}

// Writes each run as a letter, with a count only above 1: red, red, blue, red becomes "R2BR".
std::string FormatColors(const HexColors& colors) {
  std::string text;
  for (auto run = colors.begin(); run != colors.end();) {
    const auto next = std::find_if(run, colors.end(), [&](HexColor color) { return color != *run; });
    text += kLetters.at(static_cast<std::size_t>(*run));
    if (next - run > 1) text += std::to_string(next - run);
    run = next;
  }
  return text;
}

}  // namespace zantrix
