/*
 * Turns the current moment into a whole number of days, in UTC or shifted by the local offset, so
 * that a stored day can be compared with today.
 */
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/time.h"

namespace zantrix {

/// The shop's calendar: whole days since the start of 2000.
struct DayNumber {
  static constexpr std::chrono::sys_days Milestone = std::chrono::year{2000} / 1 / 1;

  static std::int64_t Utc() { return Of(engine::Calendar::Now()); }
  static std::int64_t Local() { return Of(engine::Calendar::Now() + engine::Calendar::UtcOffset()); }

 private:
  static std::int64_t Of(engine::Calendar::Instant when) {
    // The cast drops the part of a day: 36 hours after the milestone give 1.
    return std::chrono::duration_cast<std::chrono::days>(when - Milestone).count();
  }
};

}  // namespace zantrix
