/*
 * Keeps the switches that steer the answers next to the record of what the caller sent, all of it
 * public.
 */
#pragma once

#include <deque>

#include "framework/prelude.h"
#include "platform/vendors/app_analytics.h"

namespace zantrix {

/// Sends nothing anywhere, and remembers the latest events.
class SandboxAppAnalytics : public platform::IAppAnalytics, public Object {
 public:
  struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
  };

  void CheckAndFixDependencies(std::function<void(Dependencies)> done) override;
  void SetUserId(const std::string& id) override { userId = id; }
  void FetchMessagingToken(std::function<void(Token)> done) override;
  void LogEvent(const std::string& name, std::vector<Parameter> parameters) override;

  // Read when the dependency check answers, so it may still change after the request.
  bool available = true;
  bool tokenFails = false;

  std::string userId;
  std::deque<LoggedEvent> events;
};

}  // namespace zantrix
