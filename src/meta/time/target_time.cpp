/*
 * Asks the schedulers afresh at each call, so the end moves on when a day or week passes.
 */
#include "meta/time/target_time.h"

#include "meta/time/schedulers.h"

namespace zantrix {

DateTime DailyTargetTime::EndTime() const {
  return DayEventScheduler::ToUtc(DayEventScheduler::GetEndOfDay(DayEventScheduler::Now()));
}

DateTime EndWeekTargetTime::EndTime() const { return WeekEventScheduler::GetEndOfWeek(); }

}  // namespace zantrix
