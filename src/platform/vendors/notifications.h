/*
 * Describes local notifications as plain values and hands them to the system through an abstract
 * interface. The channel's id travels beside the notification in `Schedule`, not inside it, so one
 * `Notification` value can be sent through different channels.
 */
#pragma once

#include <chrono>
#include <string>

namespace platform {

struct NotificationChannelGroup {
  std::string id;
  std::string name;
};

struct NotificationChannel {
  // The numbers are explicit and skip 1, so a cast to an integer gives 0, 2, 3 or 4 and not the
  // position in the list.
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  std::string group;
  Importance importance = Importance::Default;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
  bool showsBadge = false;
  bool usesLights = false;
  bool vibrates = false;
  bool bypassesDoNotDisturb = false;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // A moment on the system clock, not a delay. Left unset, it is the start of 1970 UTC.
  std::chrono::sys_time<std::chrono::milliseconds> fireTime;
  bool autoCancel = false;
  std::string group;
  bool groupSummary = false;
  bool showTimestamp = false;
};

/// The operating system's local notifications.
class INotifications {
 public:
  virtual ~INotifications() = default;

  virtual void Register(const NotificationChannelGroup& group) = 0;
  virtual void Register(const NotificationChannel& channel) = 0;
  /// Returns the identifier that the system gave it.
  virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
  /// Those that are scheduled and those that are shown.
  virtual void CancelAll() = 0;
};

}  // namespace platform
