/*
 * Reports advertising to Firebase and AppsFlyer. Impression joins a provider's fixed names with
 * the figures of a paid event and sends the same revenue to both services.
 */
#include "sdk/ads/mediation/ad_reports.h"

#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/firebase.h"

namespace varnok {
namespace {

using platform::AdEvent;
using platform::IAttribution;
using Names = VarnokMediationConstant;

}  // namespace

// The last list is indexed by the number of the ad format, so its order must follow that
// enumeration.
const MediationNames MediationNames::kIronSource = {"IronSource",
                                                    "IronSrc",
                                                    "ironSource",
                                                    IAttribution::Mediation::IronSource,
                                                    {"banner", "interstitial", "rewarded_video"}};
const MediationNames MediationNames::kMax = {
    "Max", "Max", "MAX", IAttribution::Mediation::AppLovinMax, {"BANNER", "INTER", "REWARDED"}};

void AdReports::LogFirebase(const std::string& name, Parameters parameters) {
  // Until Firebase is initialized, events are dropped and not queued.
  if (VarnokFirebase::IsInitialize()) VarnokFirebase::Service().LogEvent(name, std::move(parameters));
}

void AdReports::LogAppsFlyer(const std::string& name) { VarnokAppsFlyer::Service().SendEvent(name); }

// The event must carry a revenue, which is dereferenced unchecked. The amount goes out as US
// dollars without conversion: 0.02 is reported as 0.02 USD.
void AdReports::Impression(const MediationNames& names, const AdEvent& paid) {
  const platform::AdDetails& ad = paid.ad;
  const std::string format = names.formats[static_cast<int>(paid.format)];
  LogFirebase(Names::AD_IMPRESSION, {{"ad_platform", names.platformName},
                                     {"ad_source", ad.network},
                                     {"ad_unit_name", ad.unitName},
                                     {"ad_format", format},
                                     {"currency", "USD"},
                                     {"value", *ad.revenue}});
  // Does not depend on Firebase, so it is sent even when LogFirebase has dropped its event.
  VarnokAppsFlyer::Service().LogAdRevenue(
      {ad.network, names.inAttribution, *ad.revenue, "USD", {{"ad_unit_name", ad.unitName}, {"ad_format", format}}});
}

}  // namespace varnok
