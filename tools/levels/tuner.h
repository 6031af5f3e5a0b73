#pragma once

#include <string>

#include "levels/arena.h"
#include "levels/plan.h"

namespace zantrix::levels {

/// Tuning plays the seeds from here on, and leaves those below for measuring.
inline constexpr std::uint64_t kFirstTuningSeed = 1'000'000;

struct TunedLevel {
  std::string text;
  /// As tuning saw them, which flatters: it chose what looked best.
  float winRate = 0;
  float moves = 0;
  /// How far it lies from its brief; 0 is perfect.
  float miss = 0;
};

/// Finds a draft, a deal and a target with which the bot wins about as often as the brief asks.
TunedLevel Tune(Arena& arena, const Brief& brief);

}  // namespace zantrix::levels
