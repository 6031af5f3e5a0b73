/*
 * Adds the ad types to the caller's registry: the first call takes consent, lifecycle events, the
 * home scene and the mediated ads, the second CMP and the direct IronSource types.
 */
#include "sdk/ads/mediation/module.h"

#include "engine/reflect/types.h"
#include "sdk/ads/consent/popup_consent.h"
#include "sdk/ads/direct/iron_source_ads.h"
#include "sdk/ads/mediation/home_scene.h"
#include "sdk/ads/mediation/mediated_services.h"
#include "sdk/ads/mediation/mediation_core.h"

namespace zantrix {

void RegisterMediation(Types& types) {
  types.Add<PopupConsent, varnok::VarnokLifecycleEvents, HomeScene, VMBanner, VMInterstitial, VMRewardedVideo>();
  types.Add<CMP, IronSourceAds, IronSourceBanner, IronSourceInterstitial, IronSourceRewardedVideo>();
}

}  // namespace zantrix
