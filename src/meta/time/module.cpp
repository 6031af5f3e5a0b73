/*
 * Registers the target times, countdowns and clock components. `DailyResetTargetTime` is not among
 * them: it can only be built around a `DailyReset`.
 */
#include "meta/time/module.h"

#include "engine/reflect/types.h"
#include "meta/time/clock_hand.h"
#include "meta/time/daily_reset.h"
#include "meta/time/remain_time_display.h"
#include "meta/time/time_manager.h"

namespace zantrix {

void RegisterTime(Types& types) {
  types.Add<DailyTargetTime, UtcDayTargetTime, EndWeekTargetTime, CustomTargetTime>();
  types.Add<RemainTimeCountdown, RemainTimeDisplay, SuffixRemainTimeDisplay, TimeManager, ClockHand>();
}

}  // namespace zantrix
