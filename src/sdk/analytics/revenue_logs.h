#pragma once

#include "sdk/analytics/basic_log.h"
#include "sdk/core/ad_type.h"

// The logs of what the game earns.

namespace varnok {

/// One impression of an advertisement. Making it counts the impression.
class VAdLog : public BaseVarnokLog {
 public:
  VAdLog();
  VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv = {});
  VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, std::string adNetwork,
         std::string adMediation, int currentLevel, double adRev, std::optional<double> adLtv = {});

  std::string Event() const override { return "v_sdk_ads_data"; }

  AdType type = AdType::Banner;
  std::string adWhere;
  int currentLevel = 0;
  std::optional<std::string> adPrecision;
  std::optional<std::string> adCountry;
  std::optional<std::string> adNetwork;
  std::optional<std::string> adMediation;
  double adRev = 0;
  /// The impressions of this type so far, this one included.
  int typeCount = 0;
  std::optional<double> adLtv;

  static constexpr engine::FieldKey kKeys[] = {{"type", "type$"}, {"adWhere", "adWhere$"}};
  FIELDS(VAdLog, (BaseVarnokLog), type, adWhere, currentLevel, adPrecision, adCountry, adNetwork, adMediation, adRev,
         typeCount, adLtv)
};

/// One purchase. Making it adds the purchase to the player's totals.
class VInAppLog : public BaseVarnokLog {
 public:
  VInAppLog();
  VInAppLog(std::string productId, double localizedPrice, std::string currencyCode, std::string where,
            std::string transactionId, std::string purchaseToken, int currentLevel);

  std::string Event() const override { return "v_sdk_in_app_data"; }

  std::string productId;
  std::string where;
  std::string price;
  std::string currencyCode;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
  std::string purchaseToken;
  int currentLevel = 0;
  double inAppLtv = 0;
  double maxInApp = 0;
  std::string ltvIsoCurrencyCode;

  static constexpr engine::FieldKey kKeys[] = {{"productId", "productId$"}, {"where", "where$"}};
  FIELDS(VInAppLog, (BaseVarnokLog), productId, where, price, currencyCode, localizedPrice, isoCurrencyCode,
         transactionId, purchaseToken, currentLevel, inAppLtv, maxInApp, ltvIsoCurrencyCode)
};

}  // namespace varnok
