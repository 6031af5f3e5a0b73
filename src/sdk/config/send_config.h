#pragma once

#include <cstdint>

#include "sdk/config/receive_config.h"

namespace varnok {

/// The request to the configuration gateway: the facts by which it chooses this device's values. The field names are
/// those of its JSON.
struct SendConfig {
  static SendConfig Current();

  /// Blocks until the gateway has answered. Throws on any failure.
  ReceiveConfig Connect() const;

  /// The player's first start, in Unix seconds.
  std::int64_t createdDate = 0;
  std::optional<std::string> runningAbTesting;
  std::vector<ConfigObject> properties;
  std::vector<ConfigObject> abTestingConfigs;
  std::map<std::string, bool> CampaignMeta;

  FIELDS(SendConfig, (), createdDate, runningAbTesting, properties, abTestingConfigs, CampaignMeta)
};

}  // namespace varnok
