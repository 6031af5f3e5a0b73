#pragma once

#include <string>

#include "engine/device/settings.h"
#include "engine/reflect/fields.h"
#include "platform/vendors/ad_network.h"

namespace varnok {

enum class BannerPositionAds { TOP, BOTTOM };
ENUM_NAMES(BannerPositionAds, TOP, BOTTOM)

/// How the two networks are set up. The switches are authored; the keys and ad units are settings.
struct VarnokMediationSettings {
  static constexpr auto kAddress = "VarnokMediationSettings";

  static const std::string& IronSourceAppKeyAndroid() { return engine::Settings::Text("ads.ironSource.appKey"); }
  static const std::string& AppLovinSdkKey() { return engine::Settings::Text("ads.max.sdkKey"); }
  static const std::string& MaxAdUnit(platform::AdFormat format);

  platform::BannerPosition BannerPosition() const;
  /// Whether IronSource serves the format. MAX serves them all.
  bool Uses(platform::AdFormat format) const;

  BannerPositionAds bannerPosition = BannerPositionAds::BOTTOM;
  bool banner = false;
  bool interstitial = false;
  bool rewarded = false;
  bool debugLog = false;

  FIELDS(VarnokMediationSettings, (), bannerPosition, banner, interstitial, rewarded, debugLog)
};

}  // namespace varnok
