/*
 * Starts the consent step and passes its answers on, the consent to the mediation core and the
 * go-ahead for attribution to AppsFlyer.
 */
#include "sdk/ads/consent/popup_consent.h"

#include "sdk/ads/consent/varnok_ump.h"
#include "sdk/ads/mediation/mediation_core.h"
#include "sdk/analytics/start_up_steps.h"
#include "sdk/config/sdk_configs.h"

namespace zantrix {

void PopupConsent::OnStart() {
  varnok::VarnokUMP::ShowConsentForm({.onSetIronSourceConsent = {Owner::App(), &InitMediation},
                                      .onShowPopupATT = {Owner::App(), &varnok::VarnokSDKInit::AddAppsflyer}});
}

void PopupConsent::InitMediation(bool consent) {
  // Read here rather than in OnStart, because by now the consent step has given the remote
  // configuration its time to arrive.
  const int rule = varnok::VarnokConfig::Instance<varnok::VarnokMediationConfig>().v_mediation_ads_type;
  Log::Info("v_mediation_ads_type : {}", rule);
  varnok::VarnokMediationCore::Instance().InitCore(consent, rule,
                                                   {Owner::App(), [] { OnMediationInitialized.Raise(); }});
}

}  // namespace zantrix
