#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A stream of chance that gives the same numbers for the same seed on every platform.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// A whole number from `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  /// A real number in [0, 1).
  float Value();

  template <class Items>
  decltype(auto) Pick(Items& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
  }
  template <class Items>
  void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)); i > 1; --i) std::swap(items[i - 1], items[Range(0, i)]);
  }

 private:
  std::uint64_t state;
};

/// The game's streams, kept apart so that a new sparkle never changes what is dealt. Main thread only.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// The stacks of the tray.
  static RandomStream& Dealing();
  /// Every other draw that decides something: the wheel, the day's tasks.
  static RandomStream& Rules();
  /// Looks only.
  static RandomStream& Cosmetic();
};

}  // namespace engine
