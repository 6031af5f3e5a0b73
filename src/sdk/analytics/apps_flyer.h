#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/vendors/attribution.h"

namespace varnok {

/// Where this install came from. What the attribution service has not told is empty or false.
struct InstallAttribution {
  /// The service's own id of the install.
  std::string id;
  std::string adgroupID;
  std::string origCost;
  std::string afCostCurrency;
  bool isFirstLaunch = false;
  std::string campaignID;
  std::string afCid;
  std::string mediaSource;
  std::string advertisingID;
  std::string afStatus;
  std::string costCentsUsd;
  std::string afCostValue;
  std::string afCostModel;
  std::string afAD;
  bool isRetargeting = false;
  std::string adgroup;
};

/// Starts the attribution service and keeps its conversion data, across runs too.
class VarnokAppsFlyer : public engine::Component {
 public:
  /// For in-app events and advertising revenue.
  static platform::IAttribution& Service();
  /// Empty until the component exists. On any thread.
  static InstallAttribution Attribution();

 private:
  void OnCreate() override;

  FIELDS(VarnokAppsFlyer, (Component))
};

}  // namespace varnok
