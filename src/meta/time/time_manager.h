#pragma once

#include <memory>

#include "meta/time/countdown.h"

namespace zantrix {

/// Hears of each new day from its countdown. The daily features have countdowns of their own, so nothing follows.
class TimeManager : public Component {
 protected:
  void OnCreate() override {
    countdown->RegistryExpireTime({this, [this] { OnNextDay(); }});
  }

 private:
  void OnNextDay() {}

  std::unique_ptr<ITargetTimeStrategy> targetTime = std::make_unique<DailyTargetTime>();
  Ref<MonoCountdown> countdown;

  FIELDS(TimeManager, (Component), targetTime, countdown)
};

}  // namespace zantrix
