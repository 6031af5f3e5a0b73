/*
 * Starts the attribution service and keeps one shared InstallAttribution record of what it
 * reports. OnCreate first fills the record from the JSON that an earlier run saved, then starts
 * the service. New conversion data arrives in OnConversionDataSuccess, which saves the raw text
 * and merges it into the record. Attribution hands out a copy.
 */
#include "sdk/analytics/apps_flyer.h"

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "engine/device/vendor.h"
#include "platform/ascii.h"
#include "platform/log.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"
#include "sdk/core/shared.h"

namespace varnok {
namespace {

using engine::Json;
using platform::IAttribution;
using platform::Log;

constexpr auto kConversionDataKey = "varnok_analytics_appsflyer_conversion_data";

// Pairs each JSON key with the member it fills; UpdateConversionData walks the table, so a new
// text field needs only a row here.
constexpr std::pair<const char*, std::string InstallAttribution::*> kTexts[] = {
    {"adgroup_id", &InstallAttribution::adgroupID},
    {"orig_cost", &InstallAttribution::origCost},
    {"af_cost_currency", &InstallAttribution::afCostCurrency},
    {"campaign_id", &InstallAttribution::campaignID},
    {"af_c_id", &InstallAttribution::afCid},
    {"media_source", &InstallAttribution::mediaSource},
    {"advertising_id", &InstallAttribution::advertisingID},
    {"af_status", &InstallAttribution::afStatus},
    {"cost_cents_USD", &InstallAttribution::costCentsUsd},
    {"af_cost_value", &InstallAttribution::afCostValue},
    {"af_cost_model", &InstallAttribution::afCostModel},
    {"af_ad", &InstallAttribution::afAD},
    {"adgroup", &InstallAttribution::adgroup},
};
constexpr std::pair<const char*, bool InstallAttribution::*> kFlags[] = {
    {"is_first_launch", &InstallAttribution::isFirstLaunch},
    {"is_retargeting", &InstallAttribution::isRetargeting},
};

/// Only the main thread changes it.
Shared<InstallAttribution>& Known() { return engine::Global<Shared<InstallAttribution>>(); }

// A value that is not a string becomes its JSON text, so a boolean true turns into "true", which
// the flags are compared with. Null gives an empty string.
std::string TextOf(const Json& value) {
  if (value.is_null()) return {};
  return value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
}

void UpdateConversionData(const std::string& text) {
  const std::optional<Json> data = JsonUtil::TryFromJson<Json>(text);
  if (!data || !data->is_object()) return;
  // The changes are made in a copy that is then set whole, so readers do not meet a half-filled
  // record. A key that the data lacks keeps its earlier value.
  InstallAttribution install = Known().Get();
  for (const auto& [key, field] : kTexts) {
    if (data->contains(key)) install.*field = TextOf(data->at(key));
  }
  for (const auto& [key, field] : kFlags) {
    if (data->contains(key)) install.*field = platform::EqualsIgnoringCase(TextOf(data->at(key)), "true");
  }
  Known().Set(std::move(install));
}

void OnConversionDataSuccess(const std::string& json) {
  Log::Info("------conversionData : {}", json);
  VDataPool::Instance().Save(kConversionDataKey, json);
  UpdateConversionData(json);
}

// The returned callback keeps the bare pointer, so pass a string literal.
auto OnlyLog(const char* callback) {
  return [callback](const std::string& text) { Log::Info("------{} : {}", callback, text); };
}

}  // namespace

IAttribution& VarnokAppsFlyer::Service() { return engine::Vendor<IAttribution>::Get(); }

InstallAttribution VarnokAppsFlyer::Attribution() { return Known().Get(); }

void VarnokAppsFlyer::OnCreate() {
  GetNode().MakePersistent();
  // Loaded before the service starts, so that logs made before its first answer already carry the
  // data of an earlier run.
  UpdateConversionData(VDataPool::Instance().GetOrSet(kConversionDataKey, std::string()));

  IAttribution& service = Service();
  service.SetCustomerUserId(VDeviceInfoRepo::DeviceId());
  service.Init(engine::Settings::Text("attribution.devKey"), engine::Settings::Text("attribution.appID"),
               {OnConversionDataSuccess, OnlyLog("onConversionDataFail"), OnlyLog("onAppOpenAttribution"),
                OnlyLog("onAppOpenAttributionFailure")});
  service.Start();
  service.StartAdRevenue();

  // Read again after the start, so that setting the id does not undo what a callback has stored by
  // now.
  InstallAttribution install = Known().Get();
  install.id = service.InstallId();
  Log::Info("------ appsflyerID : {}", install.id);
  Known().Set(std::move(install));
}

}  // namespace varnok
