/*
 * Takes snapshots of the device, the build and the outside services in the form in which the
 * player's record stores them. Each function builds a new value from what its sources say at the
 * moment of the call and stores nothing itself, so a caller that wants fresh facts must call
 * again.
 */
#include "player/current_facts.h"

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "framework/prelude.h"
#include "player/constants.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/firebase.h"

namespace zantrix {

DeviceInfo CurrentDeviceInfo() {
  const platform::DeviceFacts& facts = Device::Facts();
  // The size of the window, not of the display: 1080 by 1920 pixels become "1080x1920".
  const IVec2 pixels = Screen::WindowPixels();
  // The initializers must keep the order in which `DeviceInfo` declares its fields, or this does
  // not compile. The platform is a constant and is not asked of the device.
  return {.deviceModel = facts.model,
          .operatingSystem = facts.operatingSystem,
          .systemLanguage = facts.language.name,
          .systemLanguageISO = facts.language.code,
          .resolution = fmt::format("{}x{}", pixels.x, pixels.y),
          .deviceMemory = facts.memoryMegabytes,
          .graphicsMemorySize = facts.graphicsMemoryMegabytes,
          .platform = "android"};
}

ApkInfo CurrentApkInfo() {
  // `install_vendor` is not named and so stays empty. Both level versions start out as that of the
  // built-in set, 20.
  return {.app_version = Device::AppVersion(),
          .app_version_int = BuildConstant::BUNDLE_VER_INT,
          .package_name = Device::AppIdentifier(),
          .last_version_of_level = BuildConstant::versionOfLevel,
          .original_version_of_level = BuildConstant::versionOfLevel};
}

ThirdPartyData CurrentThirdPartyData() {
  // Fetched once, so that the fields below all come from the same answer.
  const varnok::InstallAttribution install = varnok::VarnokAppsFlyer::Attribution();
  // The token given here replaces the "None" with which a default `ThirdPartyData` starts, even
  // when it is empty.
  return {.firebase_data = {.token = varnok::VarnokFirebase::FirebaseToken()},
          .appsflyer_data = {.appsflyerID = install.id,
                             .appsflyerAdgroupID = install.adgroupID,
                             .appsflyerOrigCost = install.origCost,
                             .appsflyerAfCostCurrency = install.afCostCurrency,
                             .appsflyerIsFirstLaunch = install.isFirstLaunch,
                             .appsflyerCampaignID = install.campaignID,
                             .appsflyerAfCid = install.afCid,
                             .appsflyerMediaSource = install.mediaSource,
                             .appsflyerAdvertisingID = install.advertisingID,
                             .appsflyerAfStatus = install.afStatus,
                             .appsflyerCostCentsUsd = install.costCentsUsd,
                             .appsflyerAfCostValue = install.afCostValue,
                             .appsflyerAfCostModel = install.afCostModel,
                             .appsflyerAfAD = install.afAD,
                             .appsflyerIsRetargeting = install.isRetargeting,
                             .appsflyerAdgroup = install.adgroup}};
}

}  // namespace zantrix
