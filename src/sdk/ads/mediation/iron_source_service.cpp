#include "sdk/ads/mediation/iron_source_service.h"

#include "engine/device/vendor.h"

namespace varnok {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using Kind = AdEvent::Kind;

platform::IIronSource& Client() { return engine::Vendor<platform::IIronSource>::Get(); }

engine::Routine GrantNextFrame(PendingShow video) {
  co_await engine::NextFrame();
  video.Succeed();
}

}  // namespace

IronSourceService::IronSourceService() : MediationService(Client(), MediationNames::kIronSource) {}

void IronSourceService::Init(const VarnokMediationSettings& given, bool consent, engine::Callback success) {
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
  HideBanner();
  if (Serves(AdFormat::Interstitial)) loader->Load(AdFormat::Interstitial);
}

void IronSourceService::OnShow(AdFormat format) {
  if (format == AdFormat::Rewarded) isFinishVideo = isVideoClosed = false;
}

void IronSourceService::OnEvent(const AdEvent& event) {
  if (event.format == AdFormat::Rewarded) return OnVideoEvent(event.kind);
  if (event.kind == Kind::LoadFailed) loader->Reload(event.format);
  if (event.kind == Kind::Closed && event.format == AdFormat::Interstitial) loader->Load(event.format);
}

void IronSourceService::OnVideoEvent(Kind kind) {
  if (kind != Kind::Rewarded && kind != Kind::Closed) return;
  // The two come in either order.
  (kind == Kind::Rewarded ? isFinishVideo : isVideoClosed) = true;
  if (isFinishVideo && isVideoClosed) StartRoutine(this, GrantNextFrame(std::exchange(rewardedVideo, {})));
}

}  // namespace varnok
