#include "player/date_time_data.h"

#include <algorithm>

namespace zantrix {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

void Repair(DateTimeData& data) {
  if (data.years <= 0) data.years = 1;
  if (data.days <= 0 || data.days > 31) data.days = 1;
  if (data.months <= 0 || data.months > 12) data.months = 1;
}

/// What is still impossible after the repair, such as 30 February or minute 75, counts as the nearest that is not.
DateTime Clamped(const DateTimeData& data) {
  const chrono::year_month month = chrono::year(std::min(data.years, kLastYear)) / data.months;
  const chrono::day day = std::min(chrono::day(data.days), (month / chrono::last).day());
  return chrono::sys_days(month / day) + chrono::hours(std::clamp(data.hours, 0, 23)) +
         chrono::minutes(std::clamp(data.minutes, 0, 59)) + chrono::seconds(std::clamp(data.seconds, 0, 59));
}

}  // namespace

DateTimeData::DateTimeData() : DateTimeData(engine::Calendar::Now()) {}

DateTimeData::DateTimeData(DateTime time) {
  time = std::clamp(time, kEarliestDateTime, kLatestDateTime);
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  years = static_cast<int>(date.year());
  months = static_cast<int>(static_cast<unsigned>(date.month()));
  days = static_cast<int>(static_cast<unsigned>(date.day()));
  hours = static_cast<int>(clock.hours().count());
  minutes = static_cast<int>(clock.minutes().count());
  seconds = static_cast<int>(clock.seconds().count());
}

DateTime DateTimeData::ToDateTime() {
  Repair(*this);
  return Clamped(*this);
}

DateTime DateTimeData::AddMinutes(double count) const {
  using Minutes = chrono::duration<double, chrono::minutes::period>;
  const DateTime start = ToDateTime();
  const auto span = std::clamp<Minutes>(Minutes(count), kEarliestDateTime - start, kLatestDateTime - start);
  return start + chrono::round<TimeSpan>(span);
}

}  // namespace zantrix
