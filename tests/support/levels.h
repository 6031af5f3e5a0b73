#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zantrix {

/// Nineteen cells, among them one of every kind, and a goal of every kind.
inline constexpr std::string_view kEveryKindOfCell = R"(
target: 400
goals: {wood: 1, glass: 1, chain: 1, roof: 2, gem: 2}
board: |2
      r
    w   g
  l   .   o
    .   .
  1   .   2
    .   .
  p   .   a
    c   .
      .
legend:
  1: {stack: G2Y5}
  2: {stack: Y2R3}
  r: {roof: 2, stack: B3}
  w: {wood: 2}
  g: {glass: 2, stack: R4}
  l: {chains: RY, stack: G4}
  o: {portal: 0.3}
  p: {point: 30}
  c: {color: RED, point: 15}
  a: {ad: true}
colors: {YELLOW: {}, RED: {}, GREEN: {ratio: 0.5}, BLUE: {point: 40}}
pieces: [2, 4]
groups: [1, 3]
groupsUpTo: {30: [1, 2]}
)";

/// A level of seven cells, with more of its file in `rest`. `legend` explains any of the digits, which are the cells'
/// indices. The middle one's neighbours are 0, 2, 5, 6, 4 and 1, in that order.
///
///       0
///     1   2
///       3
///     4   5
///       6
inline std::string Flower(std::string_view legend, std::string_view rest = "target: 1000") {
  std::string board = R"(  0\n1   2\n  3\n4   5\n  6)";
  for (char& symbol : board) {
    if (std::isdigit(symbol) && legend.find(fmt::format("{}: {{", symbol)) == std::string_view::npos) symbol = '.';
  }
  return fmt::format("board: \"{}\"\nlegend: {{{}}}\ncolors: {{CYAN: {{}}}}\n{}", board, legend, rest);
}

}  // namespace zantrix
