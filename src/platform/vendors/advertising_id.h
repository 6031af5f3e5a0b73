#pragma once

#include <string>

namespace platform {

/// The system's advertising identifier, which the player can reset or withhold.
class IAdvertisingId {
 public:
  virtual ~IAdvertisingId() = default;

  /// Throws when the service is missing or the player has limited tracking.
  virtual std::string Id() = 0;
};

}  // namespace platform
