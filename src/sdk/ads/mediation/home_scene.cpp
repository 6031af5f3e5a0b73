/*
 * Brings the banner and app-open advertisements in line with the purchase when the component is
 * enabled, at each buy-pack signal and when the mediation is initialized.
 */
#include "sdk/ads/mediation/home_scene.h"

#include "player/database.h"
#include "sdk/ads/consent/popup_consent.h"
#include "sdk/ads/mediation/varnok_mediation.h"
#include "sdk/config/game_configs.h"
#include "shop/buy_pack_signal.h"

namespace zantrix {
namespace {

void OnBuyPack() {
  using varnok::VarnokMediation;
  if (Database::NoAds() || !VarnokConfig::Instance<AdsConfig>().isShowAdsAppOpen) VarnokMediation::DisableAppOpenAds();
  Database::NoAds() ? VarnokMediation::HideBanner() : VarnokMediation::ShowBanner();
}

}  // namespace

void HomeScene::OnEnable() {
  MessageBus::Subscribe<IBuyPackSignal>(this, [](const IBuyPackSignal&) { OnBuyPack(); });
  PopupConsent::OnMediationInitialized.Subscribe(this, &OnBuyPack);
  // A purchase or an initialization from before the subscriptions raises no signal here, so the
  // state is applied once directly.
  OnBuyPack();
}

void HomeScene::OnDisable() {
  MessageBus::Unsubscribe<IBuyPackSignal>(this);
  PopupConsent::OnMediationInitialized.Unsubscribe(this);
}

}  // namespace zantrix
