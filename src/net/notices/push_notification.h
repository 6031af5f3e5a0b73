#pragma once

#include <vector>

#include "engine/core/time.h"
#include "framework/singleton.h"
#include "net/message.h"

namespace zantrix {

struct PushSchedule {
  int push_seconds_from_now = 0;
  std::string title;
  std::string body;
  std::string data;
  bool need_translate = false;

  FIELDS(PushSchedule, (), push_seconds_from_now, title, body, data, need_translate)
};

struct SCPushSchedule : SCMessage {
  std::string_view GetEvent() const override { return "sc_push_schedule"; }
  void OnData() override;
  std::vector<PushSchedule> push_schedules;

  FIELDS(SCPushSchedule, (SCMessage), push_schedules)
};

struct ScDeleteAllPush : SCMessage {
  // The server spells it so.
  std::string_view GetEvent() const override { return "sc_deleve_all_push_schedule"; }
  void OnData() override;

  FIELDS(ScDeleteAllPush, (SCMessage))
};

/// A reminder at a local time of day, some days from now.
struct PushNotificationLocal {
  int day = 0;
  int hour = 0;
  int minute = 0;
  std::string title;
  std::string content;

  FIELDS(PushNotificationLocal, (), day, hour, minute, title, content)
};

/// Schedules the device's notifications: the server's, and the game's own reminders.
class PushNotification : public SingletonDontDestroy<PushNotification> {
 public:
  static constexpr auto CHANEL_ID = "zantrix";
  static constexpr auto GROUP_NAME = "Zantrix";

  static void PushFromServer(const std::vector<PushSchedule>& schedules);
  /// Returns the notification's identifier; without content nothing is scheduled and it is -1.
  static int CreateAndroidNotification(std::string title, std::string content, Calendar::Instant fireTime);
  static void ClearAllPush();

 private:
  void OnStart() override;

  static void Init();
  void AutoPush() const;

  std::vector<PushNotificationLocal> pushLocals;

  FIELDS(PushNotification, (Component), pushLocals)
};

}  // namespace zantrix
