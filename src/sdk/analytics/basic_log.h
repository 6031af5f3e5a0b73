/*
 * Defines the fields common to the SDK's logs and the base class that joins them with IFlexLog.
 * BasicLog gathers its facts in its constructor, and its field list decides what is written as
 * JSON. BaseVarnokLog passes one record type to both bases: IFlexLog keeps it for writing, while
 * BasicLog uses its name for the running number.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/flex_log.h"

namespace varnok {

/// The facts that every log carries, as they are at the moment when it is made.
struct BasicLog {
  /// Takes the next running number of that kind of log.
  explicit BasicLog(const std::string& kindName);

  // A member added here must also be set in the constructor or a Read method, and named in FIELDS
  // to reach the JSON.
  std::string uuid;
  std::string appVersion;
  std::string abTestingValue;
  std::optional<std::string> abTestingVariable;
  std::string accountId;
  std::string installVersion;
  std::string installDay;
  // Like the other numbers without an initializer, it has no defined value until the constructor
  // has set it.
  int retentionDay;
  std::string deviceId;
  std::string gameId;
  std::string gameName;
  std::string platform;
  /// The highest level passed.
  int level;
  std::string sdkVersion = "2.3.0";
  // Unix milliseconds, taken once, so CreatedTime returns the same value however late the log is
  // sent.
  std::int64_t clientCreateDate;
  int inAppCount;
  int adCount;
  int apiId;
  std::string firebaseToken;
  std::string advertisingId;
  std::string serverAccountId;
  int elo;
  std::string deviceOs;
  std::string deviceName;
  std::string deviceModel;
  int screenWidth;
  int screenHeight;
  float screenDpi;
  std::string deviceGpu;
  std::string deviceCpu;
  std::string language;
  std::string appsflyerId;
  std::string appsflyerAdgroupID;
  std::string appsflyerOrigCost;
  std::string appsflyerAfCostCurrency;
  bool appsflyerIsFirstLaunch;
  std::string appsflyerCampaignID;
  std::string appsflyerAfCid;
  std::string appsflyerMediaSource;
  std::string appsflyerAdvertisingID;
  std::string appsflyerAfStatus;
  std::string appsflyerCostCentsUsd;
  std::string appsflyerAfCostValue;
  std::string appsflyerAfCostModel;
  std::string appsflyerAfAD;
  bool appsflyerIsRetargeting;
  std::string appsflyerAdgroup;

  // Pairs a member's name with the key written in its place, so retentionDay appears as
  // "retentionDay$". Members not listed keep their plain names. The left side must match the name
  // in FIELDS.
  static constexpr engine::FieldKey kKeys[] = {{"appVersion", "appVersion$"},
                                               {"abTestingValue", "abTestingValue$"},
                                               {"abTestingVariable", "abTestingVariable$"},
                                               {"accountId", "accountId$$"},
                                               {"installVersion", "installVersion$"},
                                               {"installDay", "installDay$"},
                                               {"retentionDay", "retentionDay$"}};

 private:
  void ReadPlayer();
  void ReadDevice();
  void ReadAttribution();

  FIELDS(BasicLog, (), uuid, appVersion, abTestingValue, abTestingVariable, accountId, installVersion, installDay,
         retentionDay, deviceId, gameId, gameName, platform, level, sdkVersion, clientCreateDate, inAppCount, adCount,
         apiId, firebaseToken, advertisingId, serverAccountId, elo, deviceOs, deviceName, deviceModel, screenWidth,
         screenHeight, screenDpi, deviceGpu, deviceCpu, language, appsflyerId, appsflyerAdgroupID, appsflyerOrigCost,
         appsflyerAfCostCurrency, appsflyerIsFirstLaunch, appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource,
         appsflyerAdvertisingID, appsflyerAfStatus, appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel,
         appsflyerAfAD, appsflyerIsRetargeting, appsflyerAdgroup)
};

/// The base of the SDK's own kinds of log. Making one already moves the device's counters.
class BaseVarnokLog : public IFlexLog, public BasicLog {
 public:
  std::int64_t CreatedTime() const override { return clientCreateDate; }

 protected:
  // The kind must describe the most derived class and outlive the log, because IFlexLog keeps only
  // a pointer to it.
  explicit BaseVarnokLog(const engine::RecordType& kind) : IFlexLog(kind), BasicLog(kind.name) {}

  // Turns -3 into 0 and leaves 5 as it is. A floating-point NaN also gives 0, because its
  // comparison is false.
  template <class Number>
  static Number CheckNumberNonNegative(Number value) {
    return value > 0 ? value : 0;
  }

  FIELDS(BaseVarnokLog, (BasicLog))
};

}  // namespace varnok
