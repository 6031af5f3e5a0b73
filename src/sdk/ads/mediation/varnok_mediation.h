#pragma once

#include <string>

#include "engine/core/callback.h"

namespace varnok {

/// The door to advertisements. A request that cannot be served, for whatever reason, calls `onFail` once.
class VarnokMediation {
 public:
  static void ShowBanner();
  static void HideBanner();
  static void DisableAppOpenAds();

  static bool IsInterstitialReady();
  static void ShowInterstitial(engine::Callback onInterstitialClosed, engine::Callback onFail, std::string where,
                               int level);

  static bool IsRewardedVideoReady();
  /// A video that is closed early calls neither. With `showRewardInstead` an interstitial stands in for a missing
  /// video.
  static void ShowRewardedVideo(engine::Callback onRewardedComplete, engine::Callback onFail, std::string where,
                                int level, bool showRewardInstead);
};

}  // namespace varnok
