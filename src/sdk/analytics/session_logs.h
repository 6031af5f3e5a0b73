#pragma once

#include <chrono>

#include "sdk/analytics/basic_log.h"
#include "sdk/core/time.h"

// The logs of when, and for how long, the game is played.

namespace varnok {

/// One stretch of play in a game mode. Making it adds the time to that mode's total.
class VSessionLog : public BaseVarnokLog {
 public:
  VSessionLog();
  VSessionLog(std::string gameMode, std::chrono::duration<double> sessionTime, int currentLevel);

  std::string Event() const override { return "v_sdk_session_data"; }

  std::string gameMode;
  int sessionId = 0;
  /// Seconds, as is the total.
  int sessionTime = 0;
  int currentLevel = 0;
  std::int64_t modeTotalTime = 0;

  static constexpr engine::FieldKey kKeys[] = {{"gameMode", "gameMode$"}};
  FIELDS(VSessionLog, (BaseVarnokLog), gameMode, sessionId, sessionTime, currentLevel, modeTotalTime)
};

/// The first start on a day.
class VRetentionLog : public BaseVarnokLog {
 public:
  VRetentionLog();
  VRetentionLog(int day, Date localDate);

  std::string Event() const override { return "v_sdk_retention_data"; }

  int day = 0;
  std::string localDate;

  FIELDS(VRetentionLog, (BaseVarnokLog), day, localDate)
};

/// The move from the previous action, such as a screen, to a new one.
class VActionLog : public BaseVarnokLog {
 public:
  /// Has every stop and continue logged as an action.
  static void Init();

  VActionLog();
  explicit VActionLog(std::string actionName);

  std::string Event() const override { return "v_sdk_action_data"; }
  /// Only while the remote configuration enables action logs.
  void Send() override;

  std::string aFrom;
  std::string aTo;
  /// Seconds since the previous action.
  int aTime = 0;
  int sessionId = 0;
  std::string sessionUid;

  static constexpr engine::FieldKey kKeys[] = {{"aFrom", "aFrom$"}, {"aTo", "aTo$"}};
  FIELDS(VActionLog, (BaseVarnokLog), aFrom, aTo, aTime, sessionId, sessionUid)
};

}  // namespace varnok
