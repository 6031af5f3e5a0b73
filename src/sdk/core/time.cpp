/*
 * Reads the clocks and converts between moments and their stored text. A `DateTime` keeps UTC
 * seconds and the offset apart: `FromText` subtracts the offset from the written local time, and
 * `ToText` adds it back. Parsing first checks the shape of the whole text, and only then reads
 * numbers from fixed positions.
 */
#include "sdk/core/time.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace varnok {
namespace {

using namespace std::chrono;
using engine::Calendar;

/// Checks a text against a pattern in which "0" is any digit and "+" either sign.
void Expect(std::string_view text, std::string_view pattern) {
  const auto fits = [](char c, char wanted) {
    return wanted == '0' ? c >= '0' && c <= '9' : c == wanted || (wanted == '+' && c == '-');
  };
  // Lengths must match too, so callers may index any position of the pattern afterwards.
  if (!std::ranges::equal(text, pattern, fits)) throw engine::DataError(fmt::format("\"{}\" is not a date", text));
}

int Number(std::string_view text, std::size_t position, std::size_t digits = 2) {
  int number = 0;
  std::from_chars(text.data() + position, text.data() + position + digits, number);
  return number;
}

}  // namespace

DateTime DateTime::Now() {
  // One reading serves both fields, so the offset belongs to this very moment.
  const Calendar::Instant now = Calendar::Now();
  return {floor<seconds>(now), duration_cast<minutes>(Calendar::UtcOffset(now))};
}

DateTime DateTime::UtcNow() { return {floor<seconds>(Calendar::Now())}; }

// Uses the device's offset, not the stored `offset`. Rounding down keeps moments before 1970 on
// their own day.
Date DateTime::LocalDate() const { return Date(floor<days>(utc.time_since_epoch() + Calendar::UtcOffset(utc))); }

DateTime DateTime::FromText(std::string_view text) {
  Expect(text, "0000-00-00 00:00:00+00:00");
  const seconds local = VTime::StringToDate(text.substr(0, 10)).time_since_epoch() + hours(Number(text, 11)) +
                        minutes(Number(text, 14)) + seconds(Number(text, 17));
  // The sign covers hours and minutes together: "-03:30" is -210 minutes, so 18:30 there is 22:00
  // UTC.
  const minutes offset = (text[19] == '-' ? -1 : 1) * (hours(Number(text, 20)) + minutes(Number(text, 23)));
  return {sys_seconds(local - offset), offset};
}

std::string DateTime::ToText() const {
  const local_seconds local(utc.time_since_epoch() + offset);
  const Date date = floor<days>(local);
  const hh_mm_ss time(local - date);
  // `hh_mm_ss` holds magnitude and sign separately, so -210 minutes prints as "-03:30".
  const hh_mm_ss zone(offset);
  return fmt::format("{} {:02}:{:02}:{:02}{}{:02}:{:02}", VTime::DateToString(date), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), zone.is_negative() ? '-' : '+',
                     zone.hours().count(), zone.minutes().count());
}

std::int64_t VTime::CurrentTimeMillis() { return Calendar::Now().time_since_epoch().count(); }

std::int64_t VTime::CurrentTimeSec() { return DateTime::UtcNow().utc.time_since_epoch().count(); }

std::int64_t VTime::CurrentTimeNano() {
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // Rounds down to whole ticks of 100 nanoseconds: 1,234 becomes 1,200.
  return nanoseconds(floor<Ticks>(steady_clock::now().time_since_epoch())).count();
}

std::string VTime::DateToString(Date date) {
  const year_month_day parts(date);
  return fmt::format("{:04}-{:02}-{:02}", int(parts.year()), unsigned(parts.month()), unsigned(parts.day()));
}

Date VTime::StringToDate(std::string_view text) {
  Expect(text, "0000-00-00");
  const year_month_day parts = year(Number(text, 0, 4)) / Number(text, 5) / Number(text, 8);
  // The shape alone lets "2023-02-29" through, a day that does not exist.
  if (!parts.ok()) throw engine::DataError(fmt::format("the calendar has no {}", text));
  return Date(parts);
}

}  // namespace varnok
