#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/type_of.h"

// The field names are those of the gateway's JSON.

namespace varnok {

/// A remote key and its value.
struct ConfigObject {
  std::string name;
  engine::Json Value;

  FIELDS(ConfigObject, (), name, Value)
};

/// One entry of the gateway's reply.
struct ReceiveConfigObject {
  std::string name;
  engine::Json Value;
  /// The entry belongs to a running A-B test.
  bool abTesting = false;

  FIELDS(ReceiveConfigObject, (), name, Value, abTesting)
};

/// The gateway's reply, and the form in which it is stored.
struct ReceiveConfig {
  std::optional<std::string> runningAbTesting;
  /// The gateway's own flags, which go back to it with the next request.
  std::map<std::string, bool> CampaignMeta;
  std::vector<ReceiveConfigObject> configs;

  FIELDS(ReceiveConfig, (), runningAbTesting, CampaignMeta, configs)
};

}  // namespace varnok
