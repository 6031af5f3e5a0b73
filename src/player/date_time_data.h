#pragma once

#include <chrono>

#include "engine/core/time.h"
#include "engine/reflect/fields.h"

namespace zantrix {

/// A moment in UTC, as `Calendar::Now()` gives it.
using DateTime = engine::Calendar::Instant;
/// Signed: a target in the past is a negative span away.
using TimeSpan = DateTime::duration;

/// 0001-01-01 00:00:00, which stands for "never".
inline constexpr DateTime kEarliestDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
/// 9999-12-31 23:59:59.
inline constexpr DateTime kLatestDateTime =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::seconds(1);

/// A moment as the player's record stores it: calendar fields in UTC, to the second.
struct DateTimeData {
  /// Now.
  DateTimeData();
  explicit DateTimeData(DateTime time);

  /// Reading first repairs the fields that are out of range, in place where the data may be changed.
  DateTime ToDateTime();
  DateTime ToDateTime() const { return DateTimeData(*this).ToDateTime(); }
  operator DateTime() { return ToDateTime(); }
  operator DateTime() const { return ToDateTime(); }

  /// The stored moment and so many minutes, kept within the years 1 to 9999.
  DateTime AddMinutes(double count) const;

  bool operator==(const DateTimeData&) const = default;

  int years = 0;
  int months = 0;
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  FIELDS(DateTimeData, (), years, months, days, hours, minutes, seconds)
};

}  // namespace zantrix
