#pragma once

#include <string>

#include "player/game_data.h"

// The field names and their order are those of the stored document, which the game server reads too.

namespace zantrix {

/// The device, as it was when its model last changed.
struct DeviceInfo {
  std::string deviceModel;
  std::string operatingSystem;
  std::string systemLanguage;
  std::string systemLanguageISO;
  std::string resolution;
  /// In megabytes.
  int deviceMemory = 0;
  int graphicsMemorySize = 0;
  std::string platform;

  FIELDS(DeviceInfo, (), deviceModel, operatingSystem, systemLanguage, systemLanguageISO, resolution, deviceMemory,
         graphicsMemorySize, platform)
};

/// The account and the player's identities. Several fields are the server's own and only carried.
struct UserInfo {
  /// The server's account number; 0 means none.
  int code = 0;
  std::string token;
  int accountId = 0;
  std::string device_id;
  std::string fb_id;
  std::string google_id;
  std::string apple_id;
  int avatar_id = 0;
  std::string avatar_url;
  int team_avatar = 0;
  int team_code = 0;
  std::string userName;
  std::string password;
  std::string displayName;
  std::string advertising_id;
  std::string bind_type;
  std::string bind_id;
  /// A `BindData`, as JSON text.
  std::string bind_data;
  std::string uuid;

  FIELDS(UserInfo, (), code, token, accountId, device_id, fb_id, google_id, apple_id, avatar_id, avatar_url,
         team_avatar, team_code, userName, password, displayName, advertising_id, bind_type, bind_id, bind_data, uuid)
};

/// The social accounts that a binding names.
struct BindData {
  std::string fb_id;
  std::string google_id;
  std::string apple_id;
  std::string avatar_url;

  FIELDS(BindData, (), fb_id, google_id, apple_id, avatar_url)
};

/// The build, and the versions of the level set that it plays.
struct ApkInfo {
  std::string app_version;
  int app_version_int = 0;
  std::string install_vendor;
  std::string package_name;
  int last_version_of_level = 0;
  int original_version_of_level = 0;

  FIELDS(ApkInfo, (), app_version, app_version_int, install_vendor, package_name, last_version_of_level,
         original_version_of_level)
};

/// The push-messaging token.
struct FirebaseData {
  std::string token;

  FIELDS(FirebaseData, (), token)
};

/// Where the install came from, as the attribution service reported it.
struct AppsFlyerData {
  std::string appsflyerID;
  std::string appsflyerAdgroupID;
  std::string appsflyerOrigCost;
  std::string appsflyerAfCostCurrency;
  bool appsflyerIsFirstLaunch = false;
  std::string appsflyerCampaignID;
  std::string appsflyerAfCid;
  std::string appsflyerMediaSource;
  std::string appsflyerAdvertisingID;
  std::string appsflyerAfStatus;
  std::string appsflyerCostCentsUsd;
  std::string appsflyerAfCostValue;
  std::string appsflyerAfCostModel;
  std::string appsflyerAfAD;
  bool appsflyerIsRetargeting = false;
  std::string appsflyerAdgroup;

  FIELDS(AppsFlyerData, (), appsflyerID, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency,
         appsflyerIsFirstLaunch, appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID,
         appsflyerAfStatus, appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD,
         appsflyerIsRetargeting, appsflyerAdgroup)
};

/// What the outside services know this install by.
struct ThirdPartyData {
  FirebaseData firebase_data{.token = "None"};
  AppsFlyerData appsflyer_data;

  FIELDS(ThirdPartyData, (), firebase_data, appsflyer_data)
};

/// The player's record: the one document that is stored on the device and mirrored to the game server.
struct ClientData {
  /// The version of the record, by which the device's copy and the server's are settled.
  int sequence = 0;
  DeviceInfo deviceInfo;
  UserInfo userInfo;
  GameData gameData;
  ApkInfo apkInfo;
  ThirdPartyData thirdPartyData;

  FIELDS(ClientData, (), sequence, deviceInfo, userInfo, gameData, apkInfo, thirdPartyData)
};

}  // namespace zantrix
