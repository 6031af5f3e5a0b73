#pragma once

#include <chrono>
#include <string>

#include "engine/core/component.h"
#include "sdk/analytics/log_enums.h"

namespace varnok {

/// The game's door to analytics. Each call builds one log and queues it; none waits for the network.
class Statforge : public engine::Component {
 public:
  static void LevelLog(int level, std::chrono::duration<double> duration, int wave, std::string difficulty,
                       LevelStatus status);
  static void ResourceLog(int level, FlowType flowType, std::string itemType, std::string itemId, std::string currency,
                          int amount);
  static void PropertyLog(int level, std::string name, std::string value, int priority);
  static void FunnelLog(int maxPassedLevel, std::string funnelName, std::string action, int priority);
  /// Does nothing: the ad networks' services log each impression themselves.
  static void AdsLog(int /*maxPassedLevel*/, AdType /*type*/, const std::string& /*placement*/) {}

 private:
  void OnStart() override;

  FIELDS(Statforge, (Component))
};

}  // namespace varnok

namespace zantrix {

using varnok::FlowType;
using varnok::LevelStatus;
using varnok::Statforge;

}  // namespace zantrix
