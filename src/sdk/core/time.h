#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

/// A day of the calendar, in no time zone.
using Date = std::chrono::local_days;

/// A moment with the offset from UTC at which it was read. Stored as "2024-03-05 18:30:00+07:00".
struct DateTime {
  std::chrono::sys_seconds utc;
  std::chrono::minutes offset{0};

  static DateTime Now();
  static DateTime UtcNow();
  /// Its day in the device's present time zone.
  Date LocalDate() const;

  /// Throws `DataError` for any other form.
  static DateTime FromText(std::string_view text);
  std::string ToText() const;
};

/// The SDK's clock. Safe on any thread.
class VTime {
 public:
  /// Unix time.
  static std::int64_t CurrentTimeMillis();
  static std::int64_t CurrentTimeSec();
  /// From an arbitrary origin, in steps of 100, for measuring intervals of real time.
  static std::int64_t CurrentTimeNano();

  static Date Today() { return DateTime::Now().LocalDate(); }
  /// "yyyy-MM-dd".
  static std::string DateToString(Date date);
  /// Throws `DataError` for a text that is not such a date.
  static Date StringToDate(std::string_view text);
};

}  // namespace varnok
