#pragma once

#include <string>

#include "engine/core/component.h"
#include "sdk/core/varnok_main.h"

namespace varnok {

/// The start-up step that asks for the advertising identifier.
class VarnokAdvertisingId : public IVInit {
 public:
  /// The last one known, from this run or an earlier one; empty when there is none. On any thread.
  static std::string AdvertisingId();

  Steps Init() override;

  FIELDS(VarnokAdvertisingId, (IVInit))
};

/// The start-up step that starts app analytics.
class VarnokSDKInit : public IVInit {
 public:
  /// Starts attribution, once. The consent step calls it when that is allowed.
  static void AddAppsflyer();

  Steps Init() override;

  FIELDS(VarnokSDKInit, (IVInit))
};

/// Marks the node on which another platform keeps its device identifier. It does nothing here.
class UUIDiOS : public engine::Component {
  FIELDS(UUIDiOS, (Component))
};

}  // namespace varnok
