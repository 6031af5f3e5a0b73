#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/data/hex_color.h"
#include "engine/core/ordered_map.h"

namespace zantrix {

/// From `min` to `max`, both included.
template <class T>
struct Range {
  T min{};
  T max{};

  bool operator==(const Range&) const = default;
  FIELDS(Range, (), min, max)
};

/// How one colour is dealt.
struct HexDetail {
  /// The score from which it comes.
  int point = 100;
  /// Its weight among the colours that may come.
  float ratio = 1;
  /// The number of pieces in a group of it.
  Range<int> range{1, 1};

  FIELDS(HexDetail, (), point, ratio, range)
};

/// A level's generator of tray stacks. A stack is a few groups of pieces, each of another colour than the one below.
class Spawn {
 public:
  struct Server;
  struct Group {
    HexColor color = HexColor::NONE;
    int count = 0;
  };

  virtual ~Spawn() = default;

  /// Runs when the level starts fresh.
  virtual void Initialize() {}
  /// A new stack for a player who has `score`; empty when no colour is unlocked.
  virtual HexColors Make(int score);

  /// Readies the thresholds for `GetRange`.
  void Validate();
  /// How many groups a stack may have at a score.
  Range<int> GetRange(int score) const;
  /// Draws the group that goes on one of `previous`; none when no other colour is unlocked.
  Group Color(HexColor previous, int score) const;
  /// Draws from a range, and never less than 1.
  static int Random(Range<int> range);

  /// The weighted draw walks them in this order.
  engine::OrderedMap<HexColor, std::shared_ptr<HexDetail>> colors;
  /// The number of groups while the score is at most the key.
  engine::OrderedMap<int, Range<int>> rangeByPoint;
  /// The number of groups beyond every threshold.
  Range<int> defaultRange{1, 1};

 private:
  std::vector<std::pair<int, Range<int>>> rangeByPointAscending;

  FIELDS(Spawn, (), colors, rangeByPoint, defaultRange)
};

/// A generator as the server sends it.
struct Spawn::Server : Spawn {
  Server() = default;
  explicit Server(const Spawn& spawn) : Spawn(spawn) {}

  FIELDS(Server, (Spawn))
};

}  // namespace zantrix
