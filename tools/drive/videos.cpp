#include "drive/videos.h"

#include "drive/gestures.h"
#include "engine/core/scenes.h"
#include "sandbox/ad_cards.h"
#include "sdk/ads/mediation/varnok_mediation.h"

namespace zantrix {

void AwaitVideo(Driver& driver) {
  if (!driver.WaitUntil(&varnok::VarnokMediation::IsRewardedVideoReady)) throw DriveError("no video became ready");
}

void WatchAd(Driver& driver) {
  // The network reports the end on the next frame, and the mediation passes it on in the one after.
  constexpr int kFramesToAnswer = 3;
  const Ref<AdCard> card = Scenes::Find<AdCard>();
  if (!card) throw DriveError("no advertisement is showing");
  driver.WaitUntil([card] { return !card; });
  driver.Step(kFramesToAnswer);
}

void WatchVideo(Driver& driver, std::string_view button) {
  AwaitVideo(driver);
  Tap(driver, button);
  WatchAd(driver);
}

}  // namespace zantrix
