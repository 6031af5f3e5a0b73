#pragma once

#include <string>

#include "sdk/config/varnok_config.h"

// What the operator can tune in the SDK itself.

namespace varnok {

/// The versions below which the player must, or is asked to, update, and where to.
struct ForceUpdateConfig : VarnokConfig {
  std::string v_core_popupUpdate_url_store_android;
  std::string v_core_popupUpdate_url_store_ios;
  std::string v_core_popupUpdate_minVersion_android;
  std::string v_core_popupUpdate_minVersion_ios;
  std::string v_core_popupUpdate_targetVersion_android;
  std::string v_core_popupUpdate_targetVersion_ios;

  FIELDS(ForceUpdateConfig, (), v_core_popupUpdate_url_store_android, v_core_popupUpdate_url_store_ios,
         v_core_popupUpdate_minVersion_android, v_core_popupUpdate_minVersion_ios,
         v_core_popupUpdate_targetVersion_android, v_core_popupUpdate_targetVersion_ios)
};

/// How the mediation service is chosen.
struct VarnokMediationConfig : VarnokConfig {
  int v_mediation_ads_type = 5;
  /// The media sources, joined by commas, whose installs go to each service.
  std::string v_media_source_irs_from_appsflyer = "ironsource,partner_ads";
  std::string v_media_source_max_from_appsflyer = "applovin";
  /// The revenue below which an interstitial is not shown.
  float v_ecpm_show_inter = 0;

  FIELDS(VarnokMediationConfig, (), v_mediation_ads_type, v_media_source_irs_from_appsflyer,
         v_media_source_max_from_appsflyer, v_ecpm_show_inter)
};

/// Whether action logs are sent.
struct ActionLogConfig : VarnokConfig {
  bool vCoreAnalyticActionLogEnable = false;

  FIELDS(ActionLogConfig, (), vCoreAnalyticActionLogEnable)
};

/// How consent is asked for.
struct VarnokUMPConfig : VarnokConfig {
  int v_ump_consent = 1;
  /// Has every player asked once more.
  bool v_reset_cmp = false;

  FIELDS(VarnokUMPConfig, (), v_ump_consent, v_reset_cmp)
};

}  // namespace varnok
