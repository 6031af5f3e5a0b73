#pragma once

#include <string>
#include <vector>

#include "platform/vendors/ad_network.h"
#include "platform/vendors/app_analytics.h"
#include "platform/vendors/attribution.h"

namespace varnok {

/// The events that advertisements send: "af_..." to attribution, the others to app analytics.
struct VarnokMediationConstant {
  static constexpr auto AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
  static constexpr auto AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
  static constexpr auto AD_INTER_SHOW = "ad_inter_show";
  static constexpr auto AD_INTER_CLICK = "ad_inter_click";
  static constexpr auto AD_IMPRESSION = "ad_impression";
  static constexpr auto ADS_REWARD_LOAD = "ads_reward_load";
  static constexpr auto ADS_REWARD_CLICK = "ads_reward_click";
  static constexpr auto ADS_REWARD_SHOW_SUCCESS = "ads_reward_show_success";
  static constexpr auto ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
  static constexpr auto ADS_REWARD_COMPLETE = "ads_reward_complete";
  static constexpr auto AF_INTERS_SHOW = "af_inters_show";
  static constexpr auto AF_INTERS_DISPLAYED = "af_inters_displayed";
  static constexpr auto AF_REWARDED_SHOW = "af_rewarded_show";
  static constexpr auto AF_REWARDED_DISPLAYED = "af_rewarded_displayed";
};

/// What the reports call a mediation service and its formats.
struct MediationNames {
  static const MediationNames kIronSource;
  static const MediationNames kMax;

  const char* inLog;
  const char* inAdLog;
  const char* platformName;
  platform::IAttribution::Mediation inAttribution;
  /// In the order of `AdFormat`, without app-open advertisements, which are not reported.
  const char* formats[3];
};

/// The outlets to app analytics and attribution.
struct AdReports {
  using Parameters = std::vector<platform::IAppAnalytics::Parameter>;

  /// Dropped until app analytics has started.
  static void LogFirebase(const std::string& name, Parameters parameters = {});
  /// For the events that carry their detail as the name of a parameter without a value.
  static void LogFirebase(const std::string& name, const std::string& detail) { LogFirebase(name, {{detail, ""}}); }
  static void LogAppsFlyer(const std::string& name);

  /// Tells both services what an impression paid. It must have a revenue.
  static void Impression(const MediationNames& names, const platform::AdEvent& paid);
};

}  // namespace varnok
