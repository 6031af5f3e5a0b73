/*
 * Measures a level by playing it with the bot and with random drops on the same seeds, and carries
 * the results to and from CSV. The order of columns is fixed in the header, the reader and the
 * writer alike, so they must change together.
 */
#include "levels/measurement.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "levels/project_files.h"

namespace zantrix::levels {

Measurement Measurement::Take(Arena& arena, int level) {
  const std::string text = ReadFile(LevelFile(level));
  Measurement result{.level = level};
  std::vector<int> lengths;
  // Level 3 uses seeds 60 to 79 and level 4 starts at 80, so no two levels share any.
  for (int i = 0; i < kGames; ++i) {
    // Seeds of its own, or one lucky run of trays would flatter every level at once.
    const int seed = level * kGames + i;
    if (const Game game = arena.Play(level, text, seed); game.won) lengths.push_back(game.progress.size());
    result.randomWins += arena.Play(level, text, seed, Player::RandomDrops).won;
  }
  // Without a win there is no shortest or median game, and the move counts stay zero.
  if (lengths.empty()) return result;
  std::ranges::sort(lengths);
  result.botWins = lengths.size();
  result.fewestMoves = lengths.front();
  // For an even number of wins this is the upper of the middle two: the third of four.
  result.medianMoves = lengths[lengths.size() / 2];
  result.mostMoves = lengths.back();
  return result;
}

std::vector<Measurement> Measurement::ReadAll() {
  std::istringstream table(ReadFile(ProjectFile("docs/levels/measurements.csv")));
  std::vector<Measurement> rows;
  for (std::string line; std::getline(table, line);) {
    if (line == kCsvHeader) continue;
    Measurement& row = rows.emplace_back();
    if (std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%d", &row.level, &row.botWins, &row.randomWins, &row.fewestMoves,
                    &row.medianMoves, &row.mostMoves) != 6) {
      throw DataError(fmt::format("\"{}\" is no measurement", line));
    }
  }
  return rows;
}

std::string Measurement::ToCsv() const {
  return fmt::format("{},{},{},{},{},{}", level, botWins, randomWins, fewestMoves, medianMoves, mostMoves);
}

}  // namespace zantrix::levels
