/*
 * Forwards static ad calls to the mediation core, which picks the network for an ad type. Apart
 * from DisableAppOpenAds, each call first checks that the core is initialized. Until then a show
 * request fails and readiness is false.
 */
#include "sdk/ads/mediation/varnok_mediation.h"

#include "platform/log.h"
#include "sdk/ads/mediation/mediation_core.h"

namespace varnok {
namespace {

VarnokMediationCore& Core() { return VarnokMediationCore::Instance(); }

// Warns on each call made too early, so polling a readiness method before initialization repeats
// the line.
bool CheckStarted() {
  if (!Core().Initialized()) platform::Log::Warning("initialize = false");
  return Core().Initialized();
}

}  // namespace

void VarnokMediation::ShowBanner() {
  if (CheckStarted()) Core().GetMediation(AdType::Banner).ShowBanner();
}

void VarnokMediation::HideBanner() {
  if (!CheckStarted()) return;
  // Both networks are told to hide, so it does not matter which of them GetMediation chose when
  // the banner was shown.
  Core().MediationMax().HideBanner();
  Core().MediationIronSource().HideBanner();
}

void VarnokMediation::DisableAppOpenAds() { Core().MediationMax().DisableAppOpenAds(); }

bool VarnokMediation::IsInterstitialReady() {
  return CheckStarted() && Core().GetMediation(AdType::Interstitial).IsInterstitialReady();
}

void VarnokMediation::ShowInterstitial(engine::Callback onInterstitialClosed, engine::Callback onFail,
                                       std::string where, int level) {
  // onFail runs before this call returns, so the caller must be ready for it.
  if (!CheckStarted()) return onFail();
  Core()
      .GetMediation(AdType::Interstitial)
      .ShowInterstitial(std::move(onInterstitialClosed), std::move(onFail), {std::move(where), level});
}

bool VarnokMediation::IsRewardedVideoReady() {
  return CheckStarted() && Core().GetMediation(AdType::Reward).IsRewardedVideoReady();
}

void VarnokMediation::ShowRewardedVideo(engine::Callback onRewardedComplete, engine::Callback onFail, std::string where,
                                        int level, bool showRewardInstead) {
  if (!CheckStarted()) return onFail();
  Core()
      .GetMediation(AdType::Reward)
      .ShowRewardedVideo(std::move(onRewardedComplete), std::move(onFail), {std::move(where), level},
                         showRewardInstead);
}

}  // namespace varnok
