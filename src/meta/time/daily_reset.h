#pragma once

#include <limits>

#include "meta/time/target_time.h"

namespace zantrix {

/// Clears a feature's progress exactly once for each UTC day, whoever sees the new day first.
///
/// Call `Apply` before reading or changing the progress, and when a countdown on `UtcDayTargetTime` expires. Views
/// redraw from the record whatever it answers, since another may have been first.
struct DailyReset {
  /// A stored day that is none: today takes its place and the progress stays.
  static constexpr int kNothingStored = std::numeric_limits<int>::min();

  /// Returns whether the progress was cleared.
  bool Apply() const;
  /// The day to which the progress belongs, which after a clock put back is later than today.
  int Day() const;

  /// The number of the day to which the progress belongs.
  int (*storedDay)();
  void (*storeDay)(int);
  void (*clear)();
};

/// The next midnight UTC, when the day number changes.
class UtcDayTargetTime : public ITargetTimeStrategy {
 public:
  DateTime EndTime() const override;

  FIELDS(UtcDayTargetTime, (ITargetTimeStrategy))
};

/// The midnight UTC at which a feature's progress is next cleared: the next one, or after a clock put back, the end of
/// the later day to which the progress belongs.
class DailyResetTargetTime : public ITargetTimeStrategy {
 public:
  explicit DailyResetTargetTime(const DailyReset& reset) : reset(&reset) {}

  DateTime EndTime() const override;

 private:
  const DailyReset* reset;
};

}  // namespace zantrix
