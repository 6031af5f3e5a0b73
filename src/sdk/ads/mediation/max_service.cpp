#include "sdk/ads/mediation/max_service.h"

#include "engine/device/vendor.h"
#include "platform/log.h"
#include "sdk/core/data_pool.h"

namespace varnok {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using Kind = AdEvent::Kind;

constexpr float kAppOpenDelay = 0.2f;

platform::IAppLovinMax& Client() { return engine::Vendor<platform::IAppLovinMax>::Get(); }

}  // namespace

MaxService::MaxService() : MediationService(Client(), MediationNames::kMax) {}

void MaxService::Init(const VarnokMediationSettings& given, bool consent, engine::Callback success) {
  canShowAppOpen = VDataPool::Instance().GetOrSet(KEY_REMOVE_ADS, true);
  if (!BeginStart(given, consent, std::move(success))) return;
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
    Client().SetAdUnit(format, settings.MaxAdUnit(format));
  }
  Client().Start(settings.AppLovinSdkKey());
}

void MaxService::OnStarted() {
  ShowAppOpenAdIfReady();
  loader->Load(AdFormat::Banner);
  HideBanner();
  loader->Load(AdFormat::Interstitial);
  platform::Log::Info("Max > LoadRewardedAd");
  loader->Load(AdFormat::Rewarded);
}

void MaxService::OnEvent(const AdEvent& event) {
  if (event.format == AdFormat::AppOpen) {
    if (event.kind == Kind::Closed && canShowAppOpen) Client().Load(AdFormat::AppOpen);
    return;
  }
  if (event.kind == Kind::Rewarded) rewardedVideo.Succeed();
  const bool isUsedUp =
      event.format != AdFormat::Banner && (event.kind == Kind::ShowFailed || event.kind == Kind::Closed);
  if (isUsedUp || event.kind == Kind::LoadFailed) loader->Reload(event.format);
}

void MaxService::DisableAppOpenAds() {
  canShowAppOpen = false;
  VDataPool::Instance().Save(KEY_REMOVE_ADS, false);
}

void MaxService::OnPauseChanged(bool paused) {
  platform::Log::Info("canShowAppOpen : {}", canShowAppOpen ? "True" : "False");
  if (!paused && canShowAppOpen) StartRoutine(this, WelcomeBack());
}

engine::Routine MaxService::WelcomeBack() {
  co_await engine::Seconds(kAppOpenDelay);
  if (!std::exchange(isShowingAds, false)) ShowAppOpenAdIfReady();
}

void MaxService::ShowAppOpenAdIfReady() {
  Client().IsReady(AdFormat::AppOpen) ? Client().Show(AdFormat::AppOpen) : Client().Load(AdFormat::AppOpen);
}

}  // namespace varnok
