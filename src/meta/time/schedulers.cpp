/*
 * Does the arithmetic for days in the device's local time and for weeks in UTC, with separate
 * types so that the two cannot be mixed by accident. Each call reads the clock afresh.
 */
#include "meta/time/schedulers.h"

#include <limits>

#include "engine/device/preferences.h"

namespace zantrix {
namespace {

namespace chrono = std::chrono;
using engine::Calendar;
using engine::Preferences;

constexpr int kDaysPerWeek = 7;

}  // namespace

LocalDateTime DayEventScheduler::Now() {
  const DateTime now = Calendar::Now();
  return LocalDateTime(now.time_since_epoch() + Calendar::UtcOffset(now));
}

DateTime DayEventScheduler::ToUtc(LocalDateTime time) {
  // The clocks may be put forward or back before then, so the present offset only gives a first guess.
  const DateTime face(time.time_since_epoch());
  // With an offset of 1 h now and 2 h then, a face of 12:00 is first guessed as 11:00 UTC; the
  // offset at that moment gives 10:00.
  return face - Calendar::UtcOffset(face - Calendar::UtcOffset());
}

LocalDateTime DayEventScheduler::GetStartOfDay(LocalDateTime time) { return chrono::floor<chrono::days>(time); }

LocalDateTime DayEventScheduler::GetEndOfDay(LocalDateTime time) {
  return GetStartOfDay(time) + chrono::days(1) - TimeSpan(1);
}

TimeSpan DayEventScheduler::GetCurrentTimeRemain(LocalDateTime end) { return end - Now(); }

int WeekEventScheduler::GetDaySinceStart() {
  // The cast drops the unfinished day: 47 hours after the start is day 1.
  return static_cast<int>(chrono::duration_cast<chrono::days>(GetTimePassed(FirstTimeOfWeek)).count());
}

int WeekEventScheduler::GetWeekSinceStart() { return GetDaySinceStart() / kDaysPerWeek; }

// A week's end is the next week's first moment, whereas a local day ends one tick before the next.
DateTime WeekEventScheduler::GetStartOfWeek(int week) { return FirstTimeOfWeek + chrono::weeks(week); }
DateTime WeekEventScheduler::GetEndOfWeek(int week) { return GetStartOfWeek(week) + chrono::weeks(1); }

TimeSpan WeekEventScheduler::GetTimeRemain(int week) { return GetTimeRemain(GetEndOfWeek(week)); }
TimeSpan WeekEventScheduler::GetTimeRemain(DateTime end) { return end - Calendar::Now(); }

TimeSpan WeekEventScheduler::GetTimePassed(int week) { return GetTimePassed(GetStartOfWeek(week)); }
TimeSpan WeekEventScheduler::GetTimePassed(DateTime start) { return Calendar::Now() - start; }

bool WeekEventScheduler::IsChangeWeek(std::string_view key, int& week) {
  week = GetWeekSinceStart();
  // With nothing stored, the -1 differs from any week since the start, so the answer is true.
  return Preferences::GetInt(key, -1) != week;
}

bool WeekEventScheduler::IsChangeWeek(std::string_view key) {
  constexpr int kNothingStored = std::numeric_limits<int>::min();
  const int stored = Preferences::GetInt(key, kNothingStored);
  const int week = GetWeekSinceStart();
  if (stored == week) return false;
  // Stored before answering, so a second call in the same week returns false.
  Preferences::SetInt(key, week);
  return stored != kNothingStored;
}

}  // namespace zantrix
