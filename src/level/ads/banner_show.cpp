/*
 * Delays the banner by one second and checks NoAds only after the wait, so a purchase made
 * meanwhile counts.
 */
#include "level/ads/banner_show.h"

#include "player/database.h"
#include "sdk/ads/ad_services.h"

namespace zantrix {

Routine BannerShow::ShowSoon() {
  constexpr float kDelay = 1;
  co_await Seconds(kDelay);
  if (!Database::NoAds()) Service<IBanner>::Impl().Show();
}

}  // namespace zantrix
