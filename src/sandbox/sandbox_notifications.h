#pragma once

#include <algorithm>
#include <vector>

#include "platform/vendors/notifications.h"

namespace zantrix {

/// Keeps the notifications that a phone would show.
class SandboxNotifications : public platform::INotifications {
 public:
  std::vector<platform::NotificationChannelGroup> groups;
  std::vector<platform::NotificationChannel> channels;
  std::vector<platform::Notification> scheduled;

  void Register(const platform::NotificationChannelGroup& group) override { groups.push_back(group); }
  void Register(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
  void CancelAll() override { scheduled.clear(); }

  /// As on a phone, one for a channel that was never registered is lost.
  int Schedule(const platform::Notification& notification, const std::string& channelId) override {
    if (std::ranges::count(channels, channelId, &platform::NotificationChannel::id) > 0)
      scheduled.push_back(notification);
    return ++lastId;
  }

 private:
  int lastId = 0;
};

}  // namespace zantrix
