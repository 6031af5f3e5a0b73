#pragma once

#include <string>

#include "player/date_time_data.h"

namespace zantrix {

/// Writes the parts of a span, not its totals, each followed by a suffix.
struct ShowSuffixTime {
  std::string GetDay(TimeSpan span) const;
  std::string GetDayHour(TimeSpan span) const;
  std::string GetHourMinutes(TimeSpan span) const;
  std::string GetMinutesSeconds(TimeSpan span) const;

  std::string daySuffix;
  std::string hourSuffix;
  std::string minuteSuffix;
  std::string secondSuffix;
};

/// The same with the standard suffixes: "2D", "2D:05H", "03H:07M", "04M:09S".
class ShowTime {
 public:
  static std::string GetDay(TimeSpan span) { return Standard().GetDay(span); }
  static std::string GetDayHour(TimeSpan span) { return Standard().GetDayHour(span); }
  static std::string GetHourMinutes(TimeSpan span) { return Standard().GetHourMinutes(span); }
  static std::string GetMinutesSeconds(TimeSpan span) { return Standard().GetMinutesSeconds(span); }

 private:
  static ShowSuffixTime Standard() { return {"D", "H", "M", "S"}; }
};

}  // namespace zantrix
