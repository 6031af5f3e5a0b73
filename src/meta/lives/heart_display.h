#pragma once

#include "framework/prelude.h"
#include "meta/time/countdown.h"

namespace zantrix {

/// When the next life comes back.
class HeartRecoveryTargetTime : public ITargetTimeStrategy {
 public:
  DateTime EndTime() const override;

  FIELDS(HeartRecoveryTargetTime, (ITargetTimeStrategy))
};

/// When unlimited lives end.
class HeartInfExpireTargetTime : public ITargetTimeStrategy {
 public:
  DateTime EndTime() const override;

  FIELDS(HeartInfExpireTargetTime, (ITargetTimeStrategy))
};

/// Shows the lives in one of three states: unlimited, full, or counting. It refreshes them whenever it redraws.
class HeartDisplay : public Component {
 protected:
  void OnCreate() override;

  /// Redraws each time the countdown runs out.
  void RefreshOnExpiry(MonoCountdown& countdown);

 private:
  void OnEnable() override { OnRefresh(); }
  void OnRefresh();

  /// Hides what belongs to any one state. That also restarts a countdown that is then shown again.
  virtual void HideStates() = 0;
  virtual void ShowInfHeart() = 0;
  virtual void ShowMaxHeart() = 0;
  virtual void ShowHeartCount(int count) = 0;
  virtual void ShowRecoveryHeart() = 0;

  FIELDS(HeartDisplay, (Component))
};

}  // namespace zantrix
