#include "sdk/core/follow_actions.h"

#include <thread>

#include "engine/device/workers.h"
#include "sdk/core/time.h"
#include "sdk/core/varnok_main.h"

namespace varnok {

void ChainAction::Cancel() {
  FollowAction::Cancel();
  baseAction->Cancel();
}

bool ChainAction::Await(const std::function<bool()>& condition) const {
  constexpr std::chrono::milliseconds kNap{1};
  while (!condition()) {
    if (Cancelled() || engine::Workers::Stopping()) return false;
    std::this_thread::sleep_for(kNap);
  }
  return true;
}

DelayAction::DelayAction(Wrapped base, TimeSpan delayTime)
    : ChainAction(std::move(base)), createTime(VTime::CurrentTimeMillis()), delayTime(delayTime) {}

bool DelayAction::CanInvoke() const {
  return TimeSpan(VTime::CurrentTimeMillis() - createTime) >= delayTime && ChainAction::CanInvoke();
}

bool WaitInit::CanInvoke() const { return VarnokMain::InitComplete() && ChainAction::CanInvoke(); }

EndAction::EndAction(Wrapped base, TimeSpan period)
    : FollowAction(std::move(base)), period(period), invokableTime(VTime::CurrentTimeMillis()) {}

bool EndAction::CanInvoke() const { return invokableTime <= VTime::CurrentTimeMillis() && FollowAction::CanInvoke(); }

void EndAction::ScheduleNext() {
  if (Cancelled()) return;
  invokableTime = VTime::CurrentTimeMillis() + static_cast<std::int64_t>(period.count());
  Schedule();
}

void RepeatAction::Invoke() {
  EndAction::Invoke();
  ScheduleNext();
}

void ScheduleAction::Invoke() {
  ScheduleNext();
  EndAction::Invoke();
}

}  // namespace varnok
