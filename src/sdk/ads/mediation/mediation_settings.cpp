/*
 * Looks up the MAX ad unit of a format in the engine's settings and answers questions about the
 * authored switches.
 */
#include "sdk/ads/mediation/mediation_settings.h"

namespace varnok {

using platform::AdFormat;

const std::string& VarnokMediationSettings::MaxAdUnit(AdFormat format) {
  // The format's numeric value is the index, unchecked, so the keys must stay in the order of
  // AdFormat.
  constexpr const char* kKeys[] = {"ads.max.banner", "ads.max.interstitial", "ads.max.rewarded", "ads.max.appOpen"};
  return engine::Settings::Text(kKeys[static_cast<int>(format)]);
}

platform::BannerPosition VarnokMediationSettings::BannerPosition() const {
  return bannerPosition == BannerPositionAds::TOP ? platform::BannerPosition::Top : platform::BannerPosition::Bottom;
}

bool VarnokMediationSettings::Uses(AdFormat format) const {
  return (format == AdFormat::Banner && banner) || (format == AdFormat::Interstitial && interstitial) ||
         (format == AdFormat::Rewarded && rewarded);
}

}  // namespace varnok
