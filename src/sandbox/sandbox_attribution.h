/*
 * Records what the game hands to attribution in public fields, while the listener stays private
 * for ReportConversion to call.
 */
#pragma once

#include <deque>
#include <optional>

#include "framework/prelude.h"
#include "platform/vendors/attribution.h"

namespace zantrix {

/// Calls every install organic, sends nothing anywhere, and remembers the latest events.
class SandboxAttribution : public platform::IAttribution, public Object {
 public:
  struct SentEvent {
    std::string name;
    Values values;
  };

  void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
  void Init(const std::string& devKey, const std::string& appId, Listener listener) override;
  void Start() override;
  void StartAdRevenue() override { adRevenueStarted = true; }
  std::string InstallId() override;
  void SendEvent(const std::string& name, Values values) override;
  void LogAdRevenue(AdRevenue record) override;

  /// Reported in place of an organic install.
  std::optional<std::string> conversionData;
  // Takes precedence over conversionData: the listener then hears only of a failure.
  bool failing = false;

  std::string customerUserId;
  std::string devKey;
  std::string appId;
  // True as soon as Start is called, before the listener has heard anything.
  bool started = false;
  bool adRevenueStarted = false;
  std::deque<SentEvent> events;
  // Kept apart from the events, and filled whether or not StartAdRevenue was called.
  std::deque<AdRevenue> revenue;

 private:
  void ReportConversion();

  Listener listener;
};

}  // namespace zantrix
