/*
 * Asks for advertisements by format; Load stamps the time of each request, from which Reload
 * measures the pause before the next.
 */
#include "sdk/ads/mediation/ad_request.h"

#include <algorithm>

namespace varnok {

using engine::Calendar;
using platform::AdFormat;

void AdLoader::Load(AdFormat format) {
  schedules[format].retry.Stop();
  schedules[format].lastRequest = Calendar::Now();
  format == AdFormat::Banner ? network.LoadBanner(bannerPosition) : network.Load(format);
}

void AdLoader::Reload(AdFormat format) {
  engine::RoutineHandle& retry = schedules[format].retry;
  if (!retry.Running()) retry = StartRoutine(this, WaitFor5Seconds(format));
}

engine::Routine AdLoader::WaitFor5Seconds(AdFormat format) {
  constexpr float kPause = 5;
  // A failure 2 seconds after the request waits 3 more, and one after 7 gives -2, which is raised
  // to 0. The upper bound holds if the clock moves back.
  const std::chrono::duration<float> elapsed = Calendar::Now() - schedules[format].lastRequest;
  co_await engine::Seconds(std::clamp(kPause - elapsed.count(), 0.0f, kPause));
  Load(format);
}

}  // namespace varnok
