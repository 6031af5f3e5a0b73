#pragma once

#include <chrono>

#include "sdk/analytics/basic_log.h"
#include "sdk/analytics/log_enums.h"

// The logs of what the player does in the game.

namespace varnok {

/// The result of a level.
class VLevelLog : public BaseVarnokLog {
 public:
  VLevelLog();
  VLevelLog(int currentLevel, std::string difficulty, LevelStatus status, std::chrono::duration<double> duration,
            int wave);

  std::string Event() const override { return "v_sdk_level_data"; }
  /// Turns the result of a level that was passed before into a replay's, and counts plays and failures.
  void Send() override;
  std::string LevelId() const;

  int currentLevel = 0;
  std::string difficulty;
  LevelStatus status = LevelStatus::Fail;
  /// Seconds.
  int duration = 0;
  int wave = 0;
  int failCount = 0;
  int playCount = 0;

  static constexpr engine::FieldKey kKeys[] = {
      {"currentLevel", "currentLevel$"}, {"difficulty", "difficulty$"}, {"status", "status$"}};

 private:
  void CorrectStatus();

  FIELDS(VLevelLog, (BaseVarnokLog), currentLevel, difficulty, status, duration, wave, failCount, playCount)
};

/// A resource gained or spent.
class VResourceLog : public BaseVarnokLog {
 public:
  VResourceLog();
  VResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId, std::int64_t amount,
               int currentLevel);

  std::string Event() const override { return "v_sdk_resource_data"; }

  FlowType flowType = FlowType::Source;
  std::string itemType;
  std::string currency;
  std::string itemId;
  std::int64_t amount = 0;
  int currentLevel = 0;

  static constexpr engine::FieldKey kKeys[] = {
      {"flowType", "flowType$"}, {"itemType", "itemType$"}, {"currency", "currency$"}};
  FIELDS(VResourceLog, (BaseVarnokLog), flowType, itemType, currency, itemId, amount, currentLevel)
};

/// A named fact about the player.
class VPropertyLog : public BaseVarnokLog {
 public:
  VPropertyLog();
  VPropertyLog(std::string name, std::string value, int priority, int currentLevel);

  std::string Event() const override { return "v_sdk_property_data"; }

  std::string pName;
  std::string pValue;
  int priority = 0;
  int currentLevel = 0;

  static constexpr engine::FieldKey kKeys[] = {{"pName", "pName$"}, {"pValue", "pValue$"}};
  FIELDS(VPropertyLog, (BaseVarnokLog), pName, pValue, priority, currentLevel)
};

/// One step of a funnel, whose steps a device is meant to take once each and in order from 0.
class VFunnelLog : public BaseVarnokLog {
 public:
  VFunnelLog();
  VFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel);

  std::string Event() const override { return "v_sdk_funnel_data"; }

  std::string funnelName;
  /// The day of step 0.
  std::string funnelDay;
  int priority = 0;
  std::string action;
  int currentLevel = 0;

  static constexpr engine::FieldKey kKeys[] = {
      {"funnelName", "funnelName$"}, {"funnelDay", "funnelDay$"}, {"priority", "priority$"}};
  FIELDS(VFunnelLog, (BaseVarnokLog), funnelName, funnelDay, priority, action, currentLevel)
};

}  // namespace varnok
