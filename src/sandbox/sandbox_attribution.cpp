/*
 * Imitates an attribution service: Init stores the listener, Start reports a conversion to it
 * later, and events and ad revenue are only remembered. Init has to come first, since the report
 * goes through its listener.
 */
#include "sandbox/sandbox_attribution.h"

#include "engine/device/preferences.h"
#include "sandbox/sandbox_support.h"

namespace zantrix {
namespace {

constexpr auto kLaunchedKey = "sandbox_attribution_launched";

}  // namespace

void SandboxAttribution::Init(const std::string& devKey, const std::string& appId, Listener listener) {
  this->devKey = devKey;
  this->appId = appId;
  this->listener = std::move(listener);
}

void SandboxAttribution::Start() {
  started = true;
  AnswerLater({this, [this] { ReportConversion(); }});
}

void SandboxAttribution::ReportConversion() {
  if (failing) return listener.onConversionDataFail("The sandbox has no conversion data");
  // The flag lives in the preferences, so a second run reports is_first_launch as false. A failing
  // report returns earlier and leaves the first launch unspent.
  const bool firstLaunch = !Preferences::GetBool(kLaunchedKey);
  if (firstLaunch) Preferences::SetBool(kLaunchedKey, true);
  listener.onConversionDataSuccess(
      conversionData.value_or(fmt::format(R"({{"af_status":"Organic","is_first_launch":{}}})", firstLaunch)));
}

std::string SandboxAttribution::InstallId() { return SandboxId("attribution"); }

void SandboxAttribution::SendEvent(const std::string& name, Values values) {
  Log::Info("Attribution (sandbox): {}", name);
  Remember(events, {name, std::move(values)});
}

void SandboxAttribution::LogAdRevenue(AdRevenue record) { Remember(revenue, std::move(record)); }

}  // namespace zantrix
