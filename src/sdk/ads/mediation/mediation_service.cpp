#include "sdk/ads/mediation/mediation_service.h"

#include "engine/core/global.h"
#include "engine/reflect/type_of.h"
#include "platform/log.h"
#include "sdk/ads/mediation/banner_log_statistic.h"
#include "sdk/analytics/revenue_logs.h"
#include "sdk/config/sdk_configs.h"
#include "sdk/core/device_info.h"

namespace varnok {
namespace {

using engine::Callback;
using platform::AdEvent;
using platform::AdFormat;
using platform::Log;
using Kind = AdEvent::Kind;

/// There is room for one banner, whichever network it is from.
struct BannerSlot {
  /// The network whose banner is on screen, if any.
  const MediationService* isBannerShowing = nullptr;
};

AdType ToAdType(AdFormat format) {
  constexpr AdType kTypes[] = {AdType::Banner, AdType::Interstitial, AdType::Reward, AdType::AppOpen};
  return kTypes[static_cast<int>(format)];
}

}  // namespace

bool MediationService::BeginStart(const VarnokMediationSettings& given, bool consent, Callback success) {
  if (loader) return false;
  settings = given;
  loader.emplace(network, settings.BannerPosition());
  network.SetConsent(consent);
  network.SetUserId(VDeviceInfoRepo::DeviceId());
  network.AddStartListener(Callback{
      this, [this, success] {
        if (std::exchange(started, true)) return;
        network.AddListener(engine::Handler<const AdEvent&>{this, std::bind_front(&MediationService::Handle, this)});
        OnStarted();
        success();
      }});
  return true;
}

void MediationService::ShowBanner() {
  BannerSlot& slot = engine::Global<BannerSlot>();
  if (!started || !Serves(AdFormat::Banner) || slot.isBannerShowing) return;
  Debug("ShowBanner");
  slot.isBannerShowing = this;
  adInfos[AdType::Banner] = {"default", 0};
  network.SetBannerVisible(true);
}

void MediationService::HideBanner() {
  if (!started || !Serves(AdFormat::Banner)) return;
  Debug("HideBanner");
  // A network that starts hides its own banner, and must leave the slot to the other's.
  if (BannerSlot& slot = engine::Global<BannerSlot>(); slot.isBannerShowing == this) slot.isBannerShowing = nullptr;
  network.SetBannerVisible(false);
}

void MediationService::LoadInterstitial() {
  if (started) loader->Load(AdFormat::Interstitial);
}

void MediationService::ShowInterstitial(Callback onInterstitialClosed, Callback onFail, AdInfo info) {
  if (!IsInterstitialReady()) {
    onFail();
    return LoadInterstitial();
  }

  constexpr double kImpressionsPerMille = 1000;
  const float floor = VarnokConfig::Instance<VarnokMediationConfig>().v_ecpm_show_inter;
  if (floor > static_cast<float>(Revenue(AdType::Interstitial) * kImpressionsPerMille)) {
    Log::Info("{} == ecpm_inter < {}", names.inLog, floor);
    return onFail();
  }

  Log::Info("{} > ShowInterstitial", names.inLog);
  interstitial = {std::move(onInterstitialClosed), std::move(onFail)};
  Show(AdFormat::Interstitial, std::move(info));
  AdReports::LogAppsFlyer(VarnokMediationConstant::AF_INTERS_SHOW);
}

void MediationService::ShowRewardedVideo(Callback onRewardedComplete, Callback onFail, AdInfo info,
                                         bool showRewardInstead) {
  if (IsRewardedVideoReady()) {
    Debug("ShowRewardedVideo");
    rewardedVideo = {std::move(onRewardedComplete), std::move(onFail)};
    Show(AdFormat::Rewarded, std::move(info));
    return AdReports::LogAppsFlyer(VarnokMediationConstant::AF_REWARDED_SHOW);
  }
  if (showRewardInstead) Log::Info(" Reward not available, show Interstitial instead");
  if (!showRewardInstead || !IsInterstitialReady()) return onFail();
  ShowInterstitial(std::move(onRewardedComplete), std::move(onFail), std::move(info));
}

void MediationService::Show(AdFormat format, AdInfo info) {
  adInfos[ToAdType(format)] = std::move(info);
  OnShow(format);
  network.Show(format);
}

double MediationService::Revenue(AdType type) const {
  const auto found = revenues.find(type);
  return found == revenues.end() ? 0 : found->second;
}

void MediationService::Handle(const AdEvent& event) {
  if (!listening || !Serves(event.format)) return;
  const AdType type = ToAdType(event.format);
  Debug(fmt::format("{} event {} {}", engine::EnumName(type), static_cast<int>(event.kind), event.error));

  if (event.kind == Kind::Loaded && event.ad.revenue) {
    revenues[type] = *event.ad.revenue;
    Log::Info("{} > {} revenue {} from {}", names.inLog, engine::EnumName(type), *event.ad.revenue, event.ad.network);
  }
  if (event.kind == Kind::Paid && event.ad.revenue && type != AdType::AppOpen) {
    AdLog(event);
    AdReports::Impression(names, event);
  }
  if (event.kind == Kind::LoadFailed) OnLoadFailed(event.format);
  if (event.kind == Kind::Rewarded) OnRewarded(event.format);
  if (event.kind == Kind::Closed) OnClosed(event.format);
  if (event.kind == Kind::ShowFailed) OnShowFailed(event.format);
  AdReports::Progress(event);

  if (type == AdType::Interstitial && event.kind == Kind::Closed) interstitial.Succeed();
  if (type == AdType::Interstitial && event.kind == Kind::ShowFailed) interstitial.Fail();
  if (type == AdType::Reward && event.kind == Kind::ShowFailed) rewardedVideo.Fail();
}

void MediationService::AdLog(const AdEvent& paid) const {
  const auto shown = adInfos.find(ToAdType(paid.format));
  if (shown == adInfos.end()) return;
  const auto& [type, info] = *shown;
  const platform::AdDetails& ad = paid.ad;
  if (type == AdType::Banner) {
    BannerLogStatistic::Instance().Log({info.adWhere, ad.precision, ad.country, ad.network, names.inAdLog}, *ad.revenue,
                                       ad.lifetimeRevenue);
  } else {
    VAdLog(type, info.adWhere, ad.precision, ad.country, ad.network, names.inAdLog, info.level, *ad.revenue,
           ad.lifetimeRevenue)
        .Send();
  }
}

void MediationService::Debug(std::string_view what) const {
  if (settings.debugLog) Log::Info("{} > {}", names.inLog, what);
}

}  // namespace varnok
