/*
 * Fills the common part of a log while it is constructed: a fresh UUID, the time, a running
 * number, then the player, device and attribution facts. The values are copied, so a log keeps
 * them when the sources change later. Construction also advances a stored counter, so even a log
 * that is never sent uses up a number.
 */
#include "sdk/analytics/basic_log.h"

#include "platform/digest.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/check_services.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/start_up_steps.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/device_info.h"
#include "sdk/core/player_info.h"

namespace varnok {

BasicLog::BasicLog(const std::string& kindName) {
  uuid = platform::RandomId::Uuid();
  clientCreateDate = VTime::CurrentTimeMillis();
  // The counter is stored under the kind's name followed by "app_id". The first log of a kind gets
  // 0 and the next 1; a renamed kind starts again at 0.
  apiId = VDataPool::Instance().Compute<int>(kindName + "app_id",
                                             [](bool present, int last) { return present ? last + 1 : 0; });
  firebaseToken = VarnokFirebase::FirebaseToken();
  advertisingId = VarnokAdvertisingId::AdvertisingId();
  ReadPlayer();
  ReadDevice();
  ReadAttribution();
}

void BasicLog::ReadPlayer() {
  abTestingValue = VPlayerInfoRepo::AbTestingValue();
  abTestingVariable = VPlayerInfoRepo::AbTestingVariable();
  accountId = VPlayerInfoRepo::AccountID();
  installVersion = VPlayerInfoRepo::InstallVersion();
  installDay = VTime::DateToString(RetentionCheckService::FirstLoginDate());
  // Counts from the same date as installDay, so a first login yesterday gives 1.
  retentionDay = RetentionCheckService::Retention();
  level = VPlayerInfoRepo::MaxPassedLevel();
  inAppCount = VPlayerInfoRepo::InApp::InAppCount();
  // Three interstitials and two rewarded videos give 5; other ad types are not counted.
  adCount = VPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial) + VPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
  // Falls back to the local account id until a server id is stored, so accountId must be set
  // first.
  serverAccountId = VDataPool::Instance().GetOrDefault("server_account_id", accountId);
  elo = VDataPool::Instance().GetOrSet("v_elo_to_server", 0);
}

void BasicLog::ReadDevice() {
  appVersion = VDeviceInfoRepo::AppVersion();
  // The attribution and app-analytics services get the same id as their user id.
  deviceId = VDeviceInfoRepo::DeviceId();
  gameId = VDeviceInfoRepo::PackageName();
  gameName = VDeviceInfoRepo::GameName();
  platform = VDeviceInfoRepo::Platform();
  deviceOs = VDeviceInfoRepo::DeviceOs();
  deviceName = VDeviceInfoRepo::DeviceName();
  deviceModel = VDeviceInfoRepo::DeviceModel();
  screenWidth = VDeviceInfoRepo::ScreenWidth();
  screenHeight = VDeviceInfoRepo::ScreenHeight();
  screenDpi = VDeviceInfoRepo::ScreenDpi();
  deviceGpu = VDeviceInfoRepo::DeviceGpu();
  deviceCpu = VDeviceInfoRepo::DeviceCpu();
  language = VDeviceInfoRepo::Language();
}

void BasicLog::ReadAttribution() {
  // One copy serves all the fields below, so they agree even if the main thread changes the record
  // meanwhile.
  const InstallAttribution install = VarnokAppsFlyer::Attribution();
  appsflyerId = install.id;
  appsflyerAdgroupID = install.adgroupID;
  appsflyerOrigCost = install.origCost;
  appsflyerAfCostCurrency = install.afCostCurrency;
  appsflyerIsFirstLaunch = install.isFirstLaunch;
  appsflyerCampaignID = install.campaignID;
  appsflyerAfCid = install.afCid;
  appsflyerMediaSource = install.mediaSource;
  appsflyerAdvertisingID = install.advertisingID;
  appsflyerAfStatus = install.afStatus;
  appsflyerCostCentsUsd = install.costCentsUsd;
  appsflyerAfCostValue = install.afCostValue;
  appsflyerAfCostModel = install.afCostModel;
  appsflyerAfAD = install.afAD;
  appsflyerIsRetargeting = install.isRetargeting;
  appsflyerAdgroup = install.adgroup;
}

}  // namespace varnok
