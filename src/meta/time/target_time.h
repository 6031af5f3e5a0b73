#pragma once

#include <cstdint>

#include "player/date_time_data.h"

namespace zantrix {

/// Says when something ends. A recurring target names its next end as soon as one has passed.
class ITargetTimeStrategy {
 public:
  virtual ~ITargetTimeStrategy() = default;

  virtual DateTime EndTime() const = 0;
  TimeSpan RemainTime() const { return GetRemainTime(EndTime()); }
  static TimeSpan GetRemainTime(DateTime end) { return end - engine::Calendar::Now(); }
};

/// The end of today, in local time.
class DailyTargetTime : public ITargetTimeStrategy {
 public:
  DateTime EndTime() const override;

  FIELDS(DailyTargetTime, (ITargetTimeStrategy))
};

/// Next Monday, at midnight UTC.
class EndWeekTargetTime : public ITargetTimeStrategy {
 public:
  DateTime EndTime() const override;

  FIELDS(EndWeekTargetTime, (ITargetTimeStrategy))
};

/// A fixed moment.
class CustomTargetTime : public ITargetTimeStrategy {
 public:
  CustomTargetTime() = default;
  explicit CustomTargetTime(DateTime time) : customTime(time.time_since_epoch().count()) {}

  DateTime EndTime() const override { return DateTime(TimeSpan(customTime)); }

 private:
  /// In Unix milliseconds.
  std::int64_t customTime = 0;

  FIELDS(CustomTargetTime, (ITargetTimeStrategy), customTime)
};

}  // namespace zantrix
