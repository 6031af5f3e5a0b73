#pragma once

#include <memory>

#include "sdk/config/receive_config.h"

namespace varnok {

/// The gateway's last reply, kept in the data pool across runs. Safe on any thread.
class VarnokConfigRepo {
 public:
  /// The reply in force. It never changes: `Save` puts another in its place.
  static std::shared_ptr<const ReceiveConfig> Current();
  static void Save(ReceiveConfig reply);

  static std::vector<ReceiveConfigObject> RemoteConfigs() { return Current()->configs; }
  /// The entries that belong to the running A-B test, and the others, in stored order.
  static std::vector<ConfigObject> TestingConfigs();
  static std::vector<ConfigObject> NonTestConfigs();
  static std::map<std::string, bool> CampaignMeta() { return Current()->CampaignMeta; }
  static std::optional<std::string> RunningAbTesting() { return Current()->runningAbTesting; }
};

}  // namespace varnok
