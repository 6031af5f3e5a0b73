/*
 * Schedules notifications from two sources: the server's, timed in seconds from now, and the
 * component's own reminders, timed by the local clock. Both end in `CreateAndroidNotification`,
 * which names the channel that `Init` registers, so `OnStart` calls `Init` before `AutoPush`.
 * Clearing does not tell the two sources apart.
 */
#include "net/notices/push_notification.h"

#include "engine/device/vendor.h"
#include "platform/vendors/notifications.h"
#include "sdk/config/game_configs.h"

namespace zantrix {
namespace {

constexpr auto kChannelGroup = "Main";

platform::INotifications& System() { return Vendor<platform::INotifications>::Get(); }

// At 23:00 UTC on 1 May, two hours ahead of UTC, the local date is 2 May. A reminder for day 1 at
// 9:30 is then 3 May 9:30 local time, returned as 7:30 UTC.
Calendar::Instant FireTime(const PushNotificationLocal& reminder) {
  using namespace std::chrono;
  // The offset is added before rounding down, which gives the midnight of the local date rather
  // than of the UTC one.
  const auto today = floor<days>(Calendar::Now() + Calendar::UtcOffset());
  const Calendar::Instant local = today + days(reminder.day) + hours(reminder.hour) + minutes(reminder.minute);
  // The clocks may change before then.
  return local - Calendar::UtcOffset(local - Calendar::UtcOffset());
}

}  // namespace

void SCPushSchedule::OnData() { PushNotification::PushFromServer(push_schedules); }

void ScDeleteAllPush::OnData() { PushNotification::ClearAllPush(); }

void PushNotification::OnStart() {
  Init();
  AutoPush();
}

void PushNotification::Init() {
  System().Register(platform::NotificationChannelGroup{kChannelGroup, "Main notifications"});
  System().Register(
      platform::NotificationChannel{CHANEL_ID, "Zantrix Channel", "Generic notifications", kChannelGroup});
}

void PushNotification::AutoPush() const {
  if (!VarnokConfig::Instance<PushConfig>().auto_push_notification) return;
  // Without this each start would add the same reminders again. With the setting off, the return
  // above leaves what is scheduled untouched.
  ClearAllPush();
  for (const auto& reminder : pushLocals)
    CreateAndroidNotification(reminder.title, reminder.content, FireTime(reminder));
}

void PushNotification::PushFromServer(const std::vector<PushSchedule>& schedules) {
  for (const PushSchedule& schedule : schedules) {
    // One without a body is passed over, and the rest are still scheduled.
    CreateAndroidNotification(schedule.title, schedule.body,
                              Calendar::Now() + std::chrono::seconds(schedule.push_seconds_from_now));
  }
}

int PushNotification::CreateAndroidNotification(std::string title, std::string content, Calendar::Instant fireTime) {
  if (content.empty()) return -1;
  return System().Schedule({.title = std::move(title),
                            .text = std::move(content),
                            .smallIcon = "small_icon",
                            .largeIcon = "large_icon",
                            .fireTime = fireTime,
                            .autoCancel = true,
                            .group = GROUP_NAME,
                            .groupSummary = true,
                            .showTimestamp = true},
                           CHANEL_ID);
}

void PushNotification::ClearAllPush() { System().CancelAll(); }

}  // namespace zantrix
