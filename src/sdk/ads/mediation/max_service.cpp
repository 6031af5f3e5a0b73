/*
 * Gives MAX its ad units and starts it, keeps interstitials and videos coming, and answers a
 * resume with an app-open advertisement. That one goes straight to the client, past the base
 * class's Show, so it does not set isShowingAds. An interstitial or a video does, and the next
 * resume then clears the flag instead of showing another advertisement.
 */
#include "sdk/ads/mediation/max_service.h"

#include "engine/device/vendor.h"
#include "platform/log.h"
#include "sdk/core/data_pool.h"

namespace varnok {
namespace {

using platform::AdFormat;

constexpr float kAppOpenDelay = 0.2f;

platform::IAppLovinMax& Client() { return engine::Vendor<platform::IAppLovinMax>::Get(); }

}  // namespace

MaxService::MaxService() : MediationService(Client(), MediationNames::kMax) {}

void MaxService::Init(const VarnokMediationSettings& given, bool consent, engine::Callback success) {
  // Read before the early return, so a repeated Init takes the stored value too.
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

// The app-open advertisement is loaded apart, and only after it was closed.

void MaxService::OnLoadFailed(AdFormat format) {
  if (format != AdFormat::AppOpen) loader->Reload(format);
}

void MaxService::OnRewarded(AdFormat format) {
  // Unlike IronSource, the reward is granted at this event, without waiting for the video to be
  // closed.
  if (format != AdFormat::AppOpen) rewardedVideo.Succeed();
}

void MaxService::OnClosed(AdFormat format) {
  if (format == AdFormat::AppOpen && canShowAppOpen) Client().Load(AdFormat::AppOpen);
  // A shown advertisement is used up.
  if (format != AdFormat::AppOpen && format != AdFormat::Banner) loader->Reload(format);
}

void MaxService::OnShowFailed(AdFormat format) {
  if (format != AdFormat::AppOpen && format != AdFormat::Banner) loader->Reload(format);
}

void MaxService::DisableAppOpenAds() {
  canShowAppOpen = false;
  // Init reads this value back, so the choice outlasts the session; the member alone would be true
  // again at the next launch.
  VDataPool::Instance().Save(KEY_REMOVE_ADS, false);
}

void MaxService::OnPauseChanged(bool paused) {
  platform::Log::Info("canShowAppOpen : {}", canShowAppOpen ? "True" : "False");
  if (!paused && canShowAppOpen) StartRoutine(this, WelcomeBack());
}

engine::Routine MaxService::WelcomeBack() {
  co_await engine::Seconds(kAppOpenDelay);
  // The exchange uses the flag up: the first resume after an advertisement shows nothing, the one
  // after that may.
  if (!std::exchange(isShowingAds, false)) ShowAppOpenAdIfReady();
}

void MaxService::ShowAppOpenAdIfReady() {
  // When none is ready, this call just asks for one, which a later call can show.
  Client().IsReady(AdFormat::AppOpen) ? Client().Show(AdFormat::AppOpen) : Client().Load(AdFormat::AppOpen);
}

}  // namespace varnok
