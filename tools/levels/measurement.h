#pragma once

#include <string>
#include <vector>

#include "levels/arena.h"

namespace zantrix::levels {

/// How a built-in level plays over seeds that tuning never uses.
struct Measurement {
  static constexpr int kGames = 20;
  static constexpr auto kCsvHeader = "level,botWins,randomWins,fewestMoves,medianMoves,mostMoves";

  static Measurement Take(Arena& arena, int level);
  /// The rows of docs/levels/measurements.csv.
  static std::vector<Measurement> ReadAll();
  std::string ToCsv() const;

  int level = 0;
  int botWins = 0;
  int randomWins = 0;
  // Of the bot's wins.
  int fewestMoves = 0;
  int medianMoves = 0;
  int mostMoves = 0;
};

}  // namespace zantrix::levels
