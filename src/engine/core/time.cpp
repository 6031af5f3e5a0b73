/*
 * Keeps two kinds of time: frame time, which stands still between calls of Time::Advance, and the
 * calendar, which follows the system clock until Simulate or a first Skip moves it to a stored
 * count. Frame time sits in plain fields, the simulated calendar in atomics.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "engine/core/global.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.0f / 3;

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  std::int64_t frame = 0;
};

struct SimulatedCalendar {
  std::atomic<bool> inUse = false;
  /// Finer than an `Instant`, so that sixtieths of a second add up.
  std::atomic<std::int64_t> microseconds = 0;
};

}  // namespace

float Time::Delta() { return Global<FrameClock>().delta; }
float Time::UnscaledDelta() { return Global<FrameClock>().unscaledDelta; }
double Time::Now() { return Global<FrameClock>().now; }
double Time::UnscaledNow() { return Global<FrameClock>().unscaledNow; }
std::int64_t Time::Frame() { return Global<FrameClock>().frame; }
float Time::Scale() { return Global<FrameClock>().scale; }
void Time::SetScale(float scale) { Global<FrameClock>().scale = std::max(scale, 0.0f); }

void Time::Advance(float seconds) {
  FrameClock& clock = Global<FrameClock>();
  clock.unscaledDelta = seconds;
  // The cap comes before the scale: a frame of 2 s adds a third of a second at scale 1 and two
  // thirds at scale 2, while unscaled time gains the full 2 s.
  clock.delta = std::min(seconds, kLongestFrame) * clock.scale;
  clock.unscaledNow += clock.unscaledDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

Calendar::Instant Calendar::Now() {
  using namespace std::chrono;
  const auto& simulated = Global<SimulatedCalendar>();
  if (!simulated.inUse) return floor<milliseconds>(system_clock::now());
  // A sixtieth of a second is kept as 16,667 microseconds and reads as 16 ms, yet sixty of them
  // read as 1,000 ms rather than 960.
  return Instant(floor<milliseconds>(microseconds(simulated.microseconds.load())));
}

std::chrono::seconds Calendar::UtcOffset(Instant when) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(when).time_since_epoch().count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

void Calendar::Simulate(Instant start) {
  auto& simulated = Global<SimulatedCalendar>();
  // The count is stored before the flag, so a thread that sees the flag set also finds the start
  // time.
  simulated.microseconds = std::chrono::microseconds(start.time_since_epoch()).count();
  simulated.inUse = true;
}

void Calendar::Skip(std::chrono::duration<double> span) {
  if (!Global<SimulatedCalendar>().inUse) Simulate(Now());
  Global<SimulatedCalendar>().microseconds += std::chrono::round<std::chrono::microseconds>(span).count();
}

void Calendar::Advance(float seconds) {
  if (Global<SimulatedCalendar>().inUse) Skip(std::chrono::duration<double>(seconds));
}

}  // namespace engine
