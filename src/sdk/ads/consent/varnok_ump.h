#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "platform/vendors/consent.h"

namespace varnok {

/// The consent step: holds back advertising and attribution until the player's privacy choices are known, as far as
/// remote configuration says.
class VarnokUMP : public engine::Object {
 public:
  // Preferences. The consent service writes the first.
  static constexpr auto TCF_TL_CONSENT = "IABTCF_AddtlConsent";
  static constexpr auto RESET_CMP = "v_reset_cmp";
  static constexpr auto IS_FIRST_OPEN = "v_is_first_open";
  /// The mediation's id among the providers that a player can consent to.
  static constexpr auto IS_CONSENT_VALUE = "2878";

  struct Callbacks {
    /// Starts the mediation, with or without consent.
    engine::Handler<bool> onSetIronSourceConsent;
    /// The service allows requests for advertisements.
    engine::Callback onInitializeAdmob;
    /// Starts attribution.
    engine::Callback onShowPopupATT;
  };

  static void ShowConsentForm(Callbacks callbacks);
  static bool RequirePrivacyOptionsForm();
  static void ShowPrivacyOptionsForm();

  /// Whether an additional-consent string, "version~consented ids~disclosed ids", consents to the mediation.
  static bool ConsentsToMediation(std::string_view additionalConsent);

 private:
  enum class ConfigResult { None, MediationWithoutCmp, MediationWithCmp };
  using Outcome = std::optional<platform::IConsent::Error>;

  engine::Routine CoWaitRemoteConfig();
  void AfterGetRemoteConfig();
  void OnConsentInfoUpdated(const Outcome& error);
  void OnFormClosed(const Outcome& error);
  void StartWhatWaited() const;

  Callbacks callbacks;
  ConfigResult configResult = ConfigResult::None;
  bool onRemoteConfig = false;
};

}  // namespace varnok
