/*
 * Starts IronSource for the formats in use, asks for interstitials again as they are closed, and
 * holds a video's reward back until two events have come. OnShow clears the two flags, the events
 * set them, and the later event starts the grant.
 */
#include "sdk/ads/mediation/iron_source_service.h"

#include "engine/device/vendor.h"

namespace varnok {
namespace {

using platform::AdFormat;

platform::IIronSource& Client() { return engine::Vendor<platform::IIronSource>::Get(); }

// Takes the callbacks by value, as the routine goes on after its caller has returned and emptied
// the member.
engine::Routine GrantNextFrame(PendingShow video) {
  co_await engine::NextFrame();
  video.Succeed();
}

}  // namespace

IronSourceService::IronSourceService() : MediationService(Client(), MediationNames::kIronSource) {}

void IronSourceService::Init(const VarnokMediationSettings& given, bool consent, engine::Callback success) {
  // This comes first because it fills the settings that Serves and the app key are read from. It
  // returns false on a second start.
  if (!BeginStart(given, consent, std::move(success))) return;
  Client().SetMetaData("is_child_directed", "false");
  Client().TrackNetworkState();
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    if (Serves(format)) Client().Start(settings.IronSourceAppKeyAndroid(), format);
  }
  Client().ValidateIntegration();
}

void IronSourceService::OnStarted() {
  if (Serves(AdFormat::Banner)) loader->Load(AdFormat::Banner);
  // The base class has set `started` by now; otherwise HideBanner would return without hiding
  // anything.
  HideBanner();
  if (Serves(AdFormat::Interstitial)) loader->Load(AdFormat::Interstitial);
}

void IronSourceService::OnShow(AdFormat format) {
  // With both flags left true from the last video, the first event of this one would grant the
  // reward before it was closed.
  if (format == AdFormat::Rewarded) isFinishVideo = isVideoClosed = false;
}

void IronSourceService::OnLoadFailed(AdFormat format) {
  // IronSource loads its videos itself.
  if (format != AdFormat::Rewarded) loader->Reload(format);
}

void IronSourceService::OnRewarded(AdFormat format) {
  if (format != AdFormat::Rewarded) return;
  isFinishVideo = true;
  GrantOnceFinishedAndClosed();
}

void IronSourceService::OnClosed(AdFormat format) {
  if (format == AdFormat::Interstitial) loader->Load(format);
  if (format != AdFormat::Rewarded) return;
  isVideoClosed = true;
  GrantOnceFinishedAndClosed();
}

void IronSourceService::GrantOnceFinishedAndClosed() {
  if (isFinishVideo && isVideoClosed) StartRoutine(this, GrantNextFrame(std::exchange(rewardedVideo, {})));
}

}  // namespace varnok
