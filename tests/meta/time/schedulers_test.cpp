/*
 * Sets a simulated calendar to chosen moments and checks how days and weeks are counted and when
 * they end. The clock is set first because the calls under test take no time as an argument. The
 * event scheduler's days and weeks turn in UTC, while the daily target follows the process's TZ.
 */
#include "meta/time/schedulers.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "meta/time/target_time.h"

namespace zantrix {
namespace {

using namespace std::chrono;
using engine::Calendar;

TEST(Schedulers, DaysAndWeeksTurnAtMidnightUtc) {
  // Day and week turn together here: 83034 is 11862 * 7, so one second earlier day 83033 still
  // belongs to week 11861.
  const DateTime monday = sys_days(2026y / 12 / 14);
  const struct {
    DateTime now;
    int day;
    int week;
    DateTime endOfWeek;
  } cases[] = {{monday - 1s, 83033, 11861, monday},
               {monday, 83034, 11862, monday + weeks(1)},
               {monday + days(4) + 8h, 83038, 11862, monday + weeks(1)}};
  for (const auto& [now, day, week, endOfWeek] : cases) {
    Calendar::Simulate(now);
    EXPECT_EQ(WeekEventScheduler::GetDaySinceStart(), day);
    EXPECT_EQ(WeekEventScheduler::GetWeekSinceStart(), week);
    EXPECT_EQ(EndWeekTargetTime().EndTime(), endOfWeek);
    EXPECT_EQ(WeekEventScheduler::GetTimePassed() + WeekEventScheduler::GetTimeRemain(), weeks(1));
  }
}

TEST(Schedulers, AChangeOfWeekIsToldOnce) {
  Calendar::Simulate(sys_days(2026y / 12 / 18));
  int week = 0;
  EXPECT_TRUE(WeekEventScheduler::IsChangeWeek("key", week));
  EXPECT_EQ(week, 11862);
  EXPECT_FALSE(WeekEventScheduler::IsChangeWeek("key"));

  Calendar::Skip(weeks(1));
  EXPECT_TRUE(WeekEventScheduler::IsChangeWeek("key", week));
  // The call with week has left the change to be told once more; this one uses it up.
  EXPECT_TRUE(WeekEventScheduler::IsChangeWeek("key"));
  EXPECT_FALSE(WeekEventScheduler::IsChangeWeek("key"));
}

TEST(Schedulers, TheDayEndsAtLocalMidnight) {
  const struct {
    const char* zone;
    DateTime now;
    DateTime midnight;
  } cases[] = {
      {"ICT-7", sys_days(2027y / 1 / 4) + 18h, sys_days(2027y / 1 / 5) + 17h},
      {"EST5", sys_days(2027y / 1 / 4) + 2h, sys_days(2027y / 1 / 4) + 5h},
      // The clocks go forward on this day.
      {"CET-1CEST,M3.5.0,M10.5.0/3", sys_days(2027y / 3 / 28), sys_days(2027y / 3 / 28) + 22h},
      {"UTC0", sys_days(2027y / 1 / 4), sys_days(2027y / 1 / 5)},
  };
  for (const auto& [zone, now, midnight] : cases) {
    // POSIX offsets count west of UTC, so ICT-7 is seven hours ahead: 18h UTC is already 01:00 on
    // the 5th, a day that ends at 17h UTC.
    setenv("TZ", zone, 1);
    tzset();
    Calendar::Simulate(now);
    EXPECT_EQ(DailyTargetTime().EndTime(), midnight - 1ms) << zone;
  }
}

}  // namespace
}  // namespace zantrix
