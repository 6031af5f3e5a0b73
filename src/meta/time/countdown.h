#pragma once

#include <memory>
#include <optional>

#include "framework/prelude.h"
#include "meta/time/target_time.h"

namespace zantrix {

/// Tells when a target time is reached.
class ICountdown {
 public:
  virtual ~ICountdown() = default;

  virtual void RegistryExpireTime(Callback callback) = 0;
  /// Only needed to stop listening early: a callback ends with its owner.
  virtual void UnRegistryExpireTime(Owner owner) = 0;

  /// Whether the countdown starts again after an expiry, towards the target's next end.
  virtual bool HasLoop() const = 0;
  virtual void SetHasLoop(bool value) = 0;
};

/// Watches a target for as long as it is enabled. A target a day or more away is not watched until the next start.
class MonoCountdown : public Component, public ICountdown {
 public:
  void RegistryExpireTime(Callback callback) override;
  void UnRegistryExpireTime(Owner owner) override { onExpireTime.Unsubscribe(owner); }
  bool HasLoop() const override { return hasLoop; }
  void SetHasLoop(bool value) override { hasLoop = value; }

  /// A running countdown picks the new target up at its next step; with none it stops there.
  virtual void SetupTargetTime(std::unique_ptr<ITargetTimeStrategy> strategy);
  /// Starts afresh, in place of a countdown that is running. While disabled there is nothing to do: enabling starts it.
  virtual void StartCountDown();

 protected:
  void OnEnable() override { StartCountDown(); }

  bool HasTarget() const { return targetTimeStrategy != nullptr; }

  virtual void ShowDaysText(TimeSpan /*remain*/) {}
  virtual void ShowHourMinuteText(TimeSpan /*remain*/) {}
  virtual void ShowMinuteSecondText(TimeSpan /*remain*/) {}

 private:
  Routine Watch();
  TimeSpan NextRemainTime();

  std::unique_ptr<ITargetTimeStrategy> targetTimeStrategy = std::make_unique<EndWeekTargetTime>();
  /// The seconds between steps while an hour or more remains.
  float secondsUpdateHM = 10;
  bool hasLoop = true;

  Event<> onExpireTime;
  RoutineHandle watch;
  /// The end that the last step counted towards.
  std::optional<DateTime> watchedEnd;

  FIELDS(MonoCountdown, (Component), targetTimeStrategy, secondsUpdateHM, hasLoop)
};

/// A countdown that shows nothing.
class RemainTimeCountdown : public MonoCountdown {
  FIELDS(RemainTimeCountdown, (MonoCountdown))
};

}  // namespace zantrix
