#pragma once

#include <map>
#include <utility>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "platform/vendors/ad_network.h"

namespace varnok {

/// The callbacks of the advertisement that is showing. One of them runs, once, however often the network repeats
/// itself.
class PendingShow {
 public:
  PendingShow() = default;
  PendingShow(engine::Callback onDone, engine::Callback onFail)
      : onDone(std::move(onDone)), onFail(std::move(onFail)) {}

  void Succeed() { std::exchange(*this, {}).onDone(); }
  void Fail() { std::exchange(*this, {}).onFail(); }

 private:
  engine::Callback onDone;
  engine::Callback onFail;
};

/// Asks a network for advertisements, and after a failure asks again no sooner than five seconds after the last time.
class AdLoader : public engine::Object {
 public:
  AdLoader(platform::IAdNetwork& network, platform::BannerPosition bannerPosition)
      : network(network), bannerPosition(bannerPosition) {}

  void Load(platform::AdFormat format);
  void Reload(platform::AdFormat format);

 private:
  struct Schedule {
    engine::Calendar::Instant lastRequest;
    engine::RoutineHandle retry;
  };

  engine::Routine WaitFor5Seconds(platform::AdFormat format);

  platform::IAdNetwork& network;
  platform::BannerPosition bannerPosition;
  std::map<platform::AdFormat, Schedule> schedules;
};

}  // namespace varnok
