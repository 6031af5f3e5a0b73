/*
 * Draws repeatable numbers from a 64-bit counter, with three separate streams that one seed sets
 * together.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace engine {
namespace {

struct Streams {
  RandomStream dealing{1};
  RandomStream rules{2};
  RandomStream cosmetic{3};
};

}  // namespace

std::uint64_t RandomStream::Next() {
  // SplitMix64.
  std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, since the span can exceed an `int`. Range(3, 7) has span 4, so a draw of 10
  // gives 5.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomStream::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so nothing rounds up to 1.
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

void Random::Seed(std::uint64_t seed) {
  RandomStream seeds(seed);
  // Braces evaluate left to right, which fixes which stream gets which seed.
  Global<Streams>() = {RandomStream(seeds.Next()), RandomStream(seeds.Next()), RandomStream(seeds.Next())};
}

RandomStream& Random::Dealing() { return Global<Streams>().dealing; }
RandomStream& Random::Rules() { return Global<Streams>().rules; }
RandomStream& Random::Cosmetic() { return Global<Streams>().cosmetic; }

}  // namespace engine
