/*
 * Splits a span with integer duration arithmetic and prints one part or two neighbouring ones;
 * whole units above the parts shown are dropped.
 */
#include "meta/time/show_time.h"

#include <fmt/format.h>

namespace zantrix {
namespace {

using namespace std::chrono_literals;

auto Days(TimeSpan span) { return span / 24h; }
// The remainder takes off whole days first: for 53 hours Days gives 2 and this gives 5.
auto Hours(TimeSpan span) { return span % 24h / 1h; }
auto Minutes(TimeSpan span) { return span % 1h / 1min; }
auto Seconds(TimeSpan span) { return span % 1min / 1s; }

}  // namespace

std::string ShowSuffixTime::GetDay(TimeSpan span) const { return fmt::format("{}{}", Days(span), daySuffix); }

std::string ShowSuffixTime::GetDayHour(TimeSpan span) const {
  return fmt::format("{}{}:{:02}{}", Days(span), daySuffix, Hours(span), hourSuffix);
}

std::string ShowSuffixTime::GetHourMinutes(TimeSpan span) const {
  return fmt::format("{:02}{}:{:02}{}", Hours(span), hourSuffix, Minutes(span), minuteSuffix);
}

std::string ShowSuffixTime::GetMinutesSeconds(TimeSpan span) const {
  return fmt::format("{:02}{}:{:02}{}", Minutes(span), minuteSuffix, Seconds(span), secondSuffix);
}

}  // namespace zantrix
