/*
 * Registers the component types of the level's advertisements with the type registry in one call.
 */
#include "level/ads/module.h"

#include "engine/reflect/types.h"
#include "level/ads/ads_break_popup.h"
#include "level/ads/ads_manager.h"
#include "level/ads/banner_show.h"

namespace zantrix {

void RegisterLevelAds(Types& types) { types.Add<AdsManager, AdsBreakPopup, BannerShow>(); }

}  // namespace zantrix
