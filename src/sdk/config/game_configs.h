#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/varnok_config.h"

// What the operator can tune in the game without a new build: `VarnokConfig::Instance<ReviveConfig>().reviveCoin`.

namespace zantrix {

using varnok::VarnokConfig;

/// When advertisements are shown.
struct AdsConfig : VarnokConfig {
  bool isShowAdsBreak = false;
  bool isShowAdsEndGame = true;
  bool isShowAdsAppOpen = true;
  /// In seconds.
  float adBreakTime = 90;
  int minLevelShowAds = 3;
  int countToShowAd = 2;

  FIELDS(AdsConfig, (), isShowAdsBreak, isShowAdsEndGame, isShowAdsAppOpen, adBreakTime, minLevelShowAds, countToShowAd)
};

/// How a power-up is had when none is left, and its price in coins.
struct PowerupConfig : VarnokConfig {
  static constexpr int WATCH_ADS = 0;
  static constexpr int BUY_WITH_COIN = 1;

  int powerupBuyMode = BUY_WITH_COIN;
  int hammerPrice = 250;
  int swapPrice = 500;
  int refreshPrice = 100;

  FIELDS(PowerupConfig, (), powerupBuyMode, hammerPrice, swapPrice, refreshPrice)
};

/// The price of playing on after a loss.
struct ReviveConfig : VarnokConfig {
  int reviveCoin = 1000;

  FIELDS(ReviveConfig, (), reviveCoin)
};

/// The level from which the game asks for a network.
struct InternetConfig : VarnokConfig {
  int levelRequireInternet = 20;

  FIELDS(InternetConfig, (), levelRequireInternet)
};

/// Whether the home screen announces offers.
struct UIPackConfig : VarnokConfig {
  bool enableUIPack = false;

  FIELDS(UIPackConfig, (), enableUIPack)
};

/// Whether signing in with Facebook is offered.
struct LoginFacebookConfig : VarnokConfig {
  bool enableLoginFb = false;

  FIELDS(LoginFacebookConfig, (), enableLoginFb)
};

/// The devices that may open the developer console.
struct InGameDebugConfig : VarnokConfig {
  /// `whiteList` split at every comma, as it stands.
  std::vector<std::string> WhiteList() const;
  /// Never for a device without an id of its own.
  bool IsShowDebug(std::string_view deviceId) const;

  std::string whiteList;

  FIELDS(InGameDebugConfig, (), whiteList)
};

/// Which set of levels the device plays.
struct LevelConfig : VarnokConfig {
  std::string AB_LEVELS_VALUE = "None";
  std::string levelVersion = "0.0.1";

  FIELDS(LevelConfig, (), AB_LEVELS_VALUE, levelVersion)
};

/// Whether the game schedules notifications by itself.
struct PushConfig : VarnokConfig {
  bool auto_push_notification = false;

  FIELDS(PushConfig, (), auto_push_notification)
};

}  // namespace zantrix
