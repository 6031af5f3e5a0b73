#pragma once

#include <cstdint>

#include "sdk/core/time.h"

namespace varnok {

/// Logs the first start of each local day. The figures are safe on any thread.
class RetentionCheckService {
 public:
  static void Init();

  static Date FirstLoginDate();
  /// Whole days since the first start; never negative.
  static int Retention();
  /// Whether today is later than the day of the last start.
  static bool RetentionChanged();
};

/// Logs the length of each stretch of play when the game stops.
class PlayTimeCheckService {
 public:
  static void Init();

  /// When this run began, in Unix seconds. On any thread.
  static std::int64_t SessionStartTime();
};

}  // namespace varnok
