/*
 * Decides when advertising and attribution may begin. ShowConsentForm starts a routine that waits
 * for remote configuration on a first run and takes the mode from it; then it either calls back at
 * once or goes through the consent service, first the update and then the form. The steps share
 * one global object with the callbacks and the mode, so a later ShowConsentForm replaces the
 * callbacks of an earlier one. An error from the service does not hold attribution back.
 */
#include "sdk/ads/consent/varnok_ump.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "engine/device/vendor.h"
#include "platform/log.h"
#include "sdk/config/sdk_configs.h"

namespace varnok {
namespace {

using engine::Preferences;
using platform::IConsent;
using platform::Log;

// In seconds of unscaled time.
constexpr float kFirstRunPatience = 5;

IConsent& Service() { return engine::Vendor<IConsent>::Get(); }

std::string_view StatusName() {
  // The status value is the index, so the names must keep the order of its enumerators.
  constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames[static_cast<int>(Service().ConsentStatus())];
}

}  // namespace

void VarnokUMP::ShowConsentForm(Callbacks callbacks) {
  VarnokUMP& step = engine::Global<VarnokUMP>();
  step.callbacks = std::move(callbacks);
  // Subscribed before the routine starts, so that an update in between is not missed.
  VarnokConfig::OnUpdateFromNet.Subscribe(step, [&step] { step.onRemoteConfig = true; });
  Log::Info("Start CoWaitRemoteConfig");
  StartRoutine(step, step.CoWaitRemoteConfig());
}

bool VarnokUMP::RequirePrivacyOptionsForm() { return Service().PrivacyOptionsRequired(); }

void VarnokUMP::ShowPrivacyOptionsForm() {
  Log::Info("VarnokUMP > ShowPrivacyOptionsForm");
  Service().ShowPrivacyOptionsForm([](const Outcome& error) {
    if (error) Log::Warning("VarnokUMP > ShowPrivacyOptionsForm === Error: {}", error->message);
  });
}

bool VarnokUMP::ConsentsToMediation(std::string_view additionalConsent) {
  const std::size_t start = additionalConsent.find('~');
  if (start == std::string_view::npos) return false;
  const std::string_view rest = additionalConsent.substr(start + 1);
  // The dots on both sides let only whole ids match: "2~1.2878.5~dv.9" gives ".1.2878.5.", which
  // contains ".2878.", while "2~12878" gives ".12878.", which does not. Ids after the second tilde
  // do not count; without that tilde the whole rest is searched.
  return fmt::format(".{}.", rest.substr(0, rest.find('~'))).find(fmt::format(".{}.", IS_CONSENT_VALUE)) !=
         std::string::npos;
}

engine::Routine VarnokUMP::CoWaitRemoteConfig() {
  // Later runs have the values that were stored by the one before.
  if (Preferences::GetInt(IS_FIRST_OPEN, 1) == 1) {
    const double deadline = engine::Time::UnscaledNow() + kFirstRunPatience;
    co_await engine::Until([this, deadline] { return onRemoteConfig || engine::Time::UnscaledNow() >= deadline; });
    // Stored after the wait, so a run that ends during it is followed by another first run.
    Preferences::SetInt(IS_FIRST_OPEN, 0);
  }

  const auto& config = VarnokConfig::Instance<VarnokUMPConfig>();
  configResult = static_cast<ConfigResult>(config.v_ump_consent);
  // The stored mark limits this to one reset, even if the remote flag stays on.
  if (config.v_reset_cmp && !Preferences::Has(RESET_CMP)) {
    Log::Info("VarnokUMP > Reset CMP");
    Preferences::SetInt(RESET_CMP, 1);
    Service().Reset();
  }
  AfterGetRemoteConfig();
}

void VarnokUMP::AfterGetRemoteConfig() {
  Log::Info("VarnokUMP > AfterGetRemoteConfig: {}", static_cast<int>(configResult));
  // These two modes do not wait for a form. MediationWithoutCmp still goes on to the service
  // below, and MediationWithCmp gets its answer in StartWhatWaited.
  if (configResult == ConfigResult::None || configResult == ConfigResult::MediationWithoutCmp) {
    callbacks.onSetIronSourceConsent(true);
  }
  if (configResult == ConfigResult::None) {
    callbacks.onInitializeAdmob();
    return callbacks.onShowPopupATT();
  }
  Log::Info("VarnokUMP > AfterGetRemoteConfig === ConsentStatus: {}", StatusName());
  Service().Update(engine::Handler<Outcome>{this, std::bind_front(&VarnokUMP::OnConsentInfoUpdated, this)});
}

void VarnokUMP::OnConsentInfoUpdated(const Outcome& error) {
  Log::Info("VarnokUMP > OnConsentInfoUpdated === {}", static_cast<int>(configResult));
  if (error) {
    Log::Warning("VarnokUMP > OnConsentInfoUpdated === Error Code: {}, Message: {}", error->code, error->message);
    return StartWhatWaited();
  }
  Log::Info("VarnokUMP > OnConsentInfoUpdated === ConsentStatus: {}", StatusName());
  Service().LoadAndShowFormIfRequired(engine::Handler<Outcome>{this, std::bind_front(&VarnokUMP::OnFormClosed, this)});
}

void VarnokUMP::OnFormClosed(const Outcome& error) {
  Log::Info("VarnokUMP > LoadAndShowConsentFormIfRequired");
  // Comes before the check for an error, so a failed form withholds only onInitializeAdmob.
  StartWhatWaited();
  if (error) {
    Log::Warning("VarnokUMP > LoadAndShowConsentFormIfRequired ===  Error Code: {}, Message: {}", error->code,
                 error->message);
  } else if (Service().CanRequestAds()) {
    Log::Info("VarnokUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
    callbacks.onInitializeAdmob();
  }
}

void VarnokUMP::StartWhatWaited() const {
  // MediationWithoutCmp had its answer in AfterGetRemoteConfig, so telling it here would start the
  // mediation twice.
  if (configResult == ConfigResult::MediationWithCmp) {
    const bool consent = ConsentsToMediation(Preferences::GetString(TCF_TL_CONSENT));
    Log::Info("VarnokUMP > CallIronSourceSetConsentEvent: {}", consent ? "True" : "False");
    callbacks.onSetIronSourceConsent(consent);
  }
  callbacks.onShowPopupATT();
}

}  // namespace varnok
