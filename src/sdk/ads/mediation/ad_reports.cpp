#include "sdk/ads/mediation/ad_reports.h"

#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/firebase.h"

namespace varnok {
namespace {

using platform::AdEvent;
using platform::IAttribution;
using Kind = AdEvent::Kind;
using Names = VarnokMediationConstant;

/// These events carry their detail as the name of a parameter without a value.
void LogWithDetail(const char* name, const std::string& detail) { AdReports::LogFirebase(name, {{detail, ""}}); }

void ReportInterstitial(const AdEvent& event) {
  if (event.kind == Kind::Loaded) AdReports::LogFirebase(Names::AD_INTER_LOAD_SUCCESS);
  if (event.kind == Kind::LoadFailed) LogWithDetail(Names::AD_INTER_LOAD_FAIL, event.error);
  if (event.kind == Kind::Clicked) AdReports::LogFirebase(Names::AD_INTER_CLICK);
  if (event.kind == Kind::Opened) {
    AdReports::LogFirebase(Names::AD_INTER_SHOW);
    AdReports::LogAppsFlyer(Names::AF_INTERS_DISPLAYED);
  }
}

void ReportRewarded(const AdEvent& event) {
  if (event.kind == Kind::Loaded) AdReports::LogFirebase(Names::ADS_REWARD_LOAD);
  if (event.kind == Kind::ShowFailed) LogWithDetail(Names::ADS_REWARD_SHOW_FAIL, event.error);
  if (event.kind == Kind::Clicked) LogWithDetail(Names::ADS_REWARD_CLICK, event.ad.placement);
  if (event.kind == Kind::Rewarded) LogWithDetail(Names::ADS_REWARD_COMPLETE, event.ad.placement);
  if (event.kind == Kind::Opened) {
    AdReports::LogFirebase(Names::ADS_REWARD_SHOW_SUCCESS);
    AdReports::LogAppsFlyer(Names::AF_REWARDED_DISPLAYED);
  }
}

}  // namespace

const MediationNames MediationNames::kIronSource = {"IronSource",
                                                    "IronSrc",
                                                    "ironSource",
                                                    IAttribution::Mediation::IronSource,
                                                    {"banner", "interstitial", "rewarded_video"}};
const MediationNames MediationNames::kMax = {
    "Max", "Max", "MAX", IAttribution::Mediation::AppLovinMax, {"BANNER", "INTER", "REWARDED"}};

void AdReports::LogFirebase(const std::string& name, Parameters parameters) {
  if (VarnokFirebase::IsInitialize()) VarnokFirebase::Service().LogEvent(name, std::move(parameters));
}

void AdReports::LogAppsFlyer(const std::string& name) { VarnokAppsFlyer::Service().SendEvent(name); }

void AdReports::Impression(const MediationNames& names, const AdEvent& paid) {
  const platform::AdDetails& ad = paid.ad;
  const std::string format = names.formats[static_cast<int>(paid.format)];
  LogFirebase(Names::AD_IMPRESSION, {{"ad_platform", names.platformName},
                                     {"ad_source", ad.network},
                                     {"ad_unit_name", ad.unitName},
                                     {"ad_format", format},
                                     {"currency", "USD"},
                                     {"value", *ad.revenue}});
  VarnokAppsFlyer::Service().LogAdRevenue(
      {ad.network, names.inAttribution, *ad.revenue, "USD", {{"ad_unit_name", ad.unitName}, {"ad_format", format}}});
}

void AdReports::Progress(const AdEvent& event) {
  if (event.format == platform::AdFormat::Interstitial) ReportInterstitial(event);
  if (event.format == platform::AdFormat::Rewarded) ReportRewarded(event);
}

}  // namespace varnok
