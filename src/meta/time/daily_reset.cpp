#include "meta/time/daily_reset.h"

#include <algorithm>

#include "meta/time/schedulers.h"
#include "player/user_data_manager.h"

namespace zantrix {

bool DailyReset::Apply() const {
  const int today = WeekEventScheduler::GetDaySinceStart();
  const int stored = storedDay();
  // A clock put back keeps the later day's progress, so that no day can be started twice.
  if (stored != kNothingStored && stored >= today) return false;

  // The clear and the day are one save, so that a process killed in between clears again on its next run.
  const bool isNewDay = stored != kNothingStored;
  UserDataManager::Instance().SaveAsOne([&] {
    if (isNewDay) clear();
    storeDay(today);
  });
  return isNewDay;
}

int DailyReset::Day() const {
  const int today = WeekEventScheduler::GetDaySinceStart();
  const int stored = storedDay();
  return stored == kNothingStored ? today : std::max(stored, today);
}

DateTime UtcDayTargetTime::EndTime() const {
  constexpr std::chrono::days kDay(1);
  const DateTime now = engine::Calendar::Now();
  const DateTime midnight = std::chrono::floor<std::chrono::days>(now) + kDay;
  // On the stroke of midnight the next one is a whole day away, which a countdown would not watch.
  return std::min(midnight, now + kDay - TimeSpan(1));
}

DateTime DailyResetTargetTime::EndTime() const {
  const int day = reset->Day();
  if (day <= WeekEventScheduler::GetDaySinceStart()) return UtcDayTargetTime().EndTime();
  return WeekEventScheduler::FirstTimeOfWeek + std::chrono::days(day + 1);
}

}  // namespace zantrix
