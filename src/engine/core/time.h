#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Frame time, in seconds. Main thread only.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;

  static float Delta();
  static float UnscaledDelta();
  /// Seconds since start, following the time scale.
  static double Now();
  static double UnscaledNow();
  static std::int64_t Frame();
  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;
  static void Advance(float seconds);
};

/// The device's date and time. Nothing else reads the system clock. Safe on any thread.
class Calendar {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  static Instant Now();
  /// How far the device's time zone is ahead of UTC at `when`.
  static std::chrono::seconds UtcOffset(Instant when = Now());

  /// Leaves the system clock: from now on the calendar moves only with frames and `Skip`.
  static void Simulate(Instant start);
  static void Skip(std::chrono::duration<double> span);

 private:
  friend class Engine;
  static void Advance(float seconds);
};

}  // namespace engine
