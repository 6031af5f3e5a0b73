#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace zantrix::levels {

enum class Player { Bot, RandomDrops };

/// How one game went.
struct Game {
  /// The moves that it would have taken to win with another target, no higher than its own; none for a loss.
  std::optional<int> MovesToWin(int target) const;

  bool operator==(const Game&) const = default;

  bool won = false;
  /// After each move: the score, or 0 while a goal is still open.
  std::vector<int> progress;
};

/// Has levels played in the real game, one after the other and as cheaply as can be. There is one at a time.
class Arena {
 public:
  /// A game that lasts longer counts as lost.
  static constexpr int kMostMoves = 160;

  /// Frames of a sixtieth of a second give the same games, only slower.
  explicit Arena(bool longFrames = true);

  /// Plays the text of a level file as the level of that number. The same arguments give the same game.
  Game Play(int number, const std::string& text, std::uint64_t seed, Player player = Player::Bot);
  /// Only sets the level up.
  void Show(int number, const std::string& text, std::uint64_t seed);

  Driver& GetDriver() { return *driver; }

 private:
  void Launch();

  bool longFrames;
  std::optional<Driver> driver;
  int gamesSinceLaunch = 0;
};

}  // namespace zantrix::levels
