#include "meta/time/countdown.h"

#include <utility>

namespace zantrix {

using namespace std::chrono_literals;

void MonoCountdown::RegistryExpireTime(Callback callback) { onExpireTime.Subscribe(callback.GetOwner(), callback); }

void MonoCountdown::SetupTargetTime(std::unique_ptr<ITargetTimeStrategy> strategy) {
  targetTimeStrategy = std::move(strategy);
  watchedEnd.reset();
}

void MonoCountdown::StartCountDown() {
  watch.Stop();
  watchedEnd.reset();
  if (ActiveAndEnabled()) watch = StartRoutine(Watch());
}

Routine MonoCountdown::Watch() {
  while (Enabled() && HasTarget()) {
    const TimeSpan remain = NextRemainTime();
    if (remain >= 24h) {
      ShowDaysText(remain);
      co_return;
    }
    if (remain >= 1h) {
      ShowHourMinuteText(remain);
      co_await Seconds(secondsUpdateHM);
      continue;
    }

    ShowMinuteSecondText(remain);
    co_await Seconds(1);
    if (remain > 1s || !HasTarget()) continue;

    watchedEnd.reset();
    onExpireTime.Raise();
    co_await Seconds(1);
    if (!hasLoop) co_return;
  }
}

TimeSpan MonoCountdown::NextRemainTime() {
  // A recurring target moves on the moment it is reached. When that happens between two steps, in a long frame or
  // while the game is paused, the end that went by is still owed its expiry.
  const DateTime now = Calendar::Now();
  const DateTime end = targetTimeStrategy->EndTime();
  const bool passedUnseen = watchedEnd && *watchedEnd <= now;
  if (!passedUnseen) watchedEnd = end;
  return *watchedEnd - now;
}

}  // namespace zantrix
