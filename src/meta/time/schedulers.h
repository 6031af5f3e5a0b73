#pragma once

#include <chrono>
#include <string_view>

#include "player/date_time_data.h"

namespace zantrix {

/// What the device's own clock face shows.
using LocalDateTime = std::chrono::local_time<TimeSpan>;

/// The player's day, in local time.
class DayEventScheduler {
 public:
  static LocalDateTime Now();
  /// The moment at which the device's clock shows `time`.
  static DateTime ToUtc(LocalDateTime time);

  static LocalDateTime GetStartOfDay(LocalDateTime time);
  /// The last moment that the calendar can tell before the next day.
  static LocalDateTime GetEndOfDay(LocalDateTime time);
  static TimeSpan GetCurrentTimeRemain(LocalDateTime end = GetEndOfDay(Now()));
};

/// Day and week numbers, which change at the same moment for every player: at midnight UTC, and weeks on Monday.
class WeekEventScheduler {
 public:
  /// A Monday.
  static constexpr DateTime FirstTimeOfWeek = std::chrono::sys_days(std::chrono::year(1799) / 8 / 12);

  static int GetDaySinceStart();
  static int GetWeekSinceStart();

  static DateTime GetStartOfWeek(int week = GetWeekSinceStart());
  /// The start of the week after.
  static DateTime GetEndOfWeek(int week = GetWeekSinceStart());
  static TimeSpan GetTimeRemain(int week = GetWeekSinceStart());
  static TimeSpan GetTimeRemain(DateTime end);
  static TimeSpan GetTimePassed(int week = GetWeekSinceStart());
  static TimeSpan GetTimePassed(DateTime start);

  /// Whether the preference `key` holds anything but the present week, which is given back. Stores nothing.
  static bool IsChangeWeek(std::string_view key, int& week);
  /// True once in each new week. The first call for a key only remembers the week.
  static bool IsChangeWeek(std::string_view key);
};

}  // namespace zantrix
