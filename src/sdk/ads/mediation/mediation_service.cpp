/*
 * Takes an advertisement of either network from the start through its show to its reports.
 * BeginStart registers a listener that, once the network is up, subscribes Handle to its events
 * and lets the derived class make the first loads. A show notes its place in adInfos and its
 * callbacks in a PendingShow before it calls the network; the events find them there, run the
 * hooks of the derived class and settle the callbacks. The revenue of loaded advertisements is
 * kept for the interstitial floor and for the choice between networks.
 */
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
using Names = VarnokMediationConstant;

/// There is room for one banner, whichever network it is from.
struct BannerSlot {
  /// The network whose banner is on screen, if any.
  const MediationService* isBannerShowing = nullptr;
};

AdType ToAdType(AdFormat format) {
  // Indexed by the value of the format, so the entries must keep the order of AdFormat.
  constexpr AdType kTypes[] = {AdType::Banner, AdType::Interstitial, AdType::Reward, AdType::AppOpen};
  return kTypes[static_cast<int>(format)];
}

}  // namespace

bool MediationService::BeginStart(const VarnokMediationSettings& given, bool consent, Callback success) {
  // The loader doubles as the mark of a start that has begun, even while `started` is still false.
  if (loader) return false;
  settings = given;
  loader.emplace(network, settings.BannerPosition());
  network.SetConsent(consent);
  network.SetUserId(VDeviceInfoRepo::DeviceId());
  network.AddStartListener(Callback{
      this, [this, success] {
        // A network may report its start again; subscribing again would handle its events twice.
        // The flag is set before OnStarted because HideBanner, called from there, checks it.
        if (std::exchange(started, true)) return;
        network.AddListener(engine::Handler<const AdEvent&>{this, std::bind_front(&MediationService::Handle, this)});
        OnStarted();
        success();
      }});
  return true;
}

void MediationService::ShowBanner() {
  BannerSlot& slot = engine::Global<BannerSlot>();
  // The slot is shared by both services, so this also returns while the other network's banner is
  // on screen.
  if (!started || !Serves(AdFormat::Banner) || slot.isBannerShowing) return;
  Debug("ShowBanner");
  slot.isBannerShowing = this;
  // Banners do not pass through Show, so their place is noted here; without an entry AdLog would
  // drop their revenue.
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
    // The caller is told at once; the advertisement requested next is for a later try.
    onFail();
    return LoadInterstitial();
  }

  constexpr double kImpressionsPerMille = 1000;
  const float floor = VarnokConfig::Instance<VarnokMediationConfig>().v_ecpm_show_inter;
  // The floor is per thousand impressions, the revenue per single one. Against a floor of 5, a
  // revenue of 0.004 makes 4 and is refused, while 0.006 makes 6 and is shown. An advertisement
  // type with no known revenue counts as 0, so a positive floor refuses it.
  if (floor > static_cast<float>(Revenue(AdType::Interstitial) * kImpressionsPerMille)) {
    Log::Info("{} == ecpm_inter < {}", names.inLog, floor);
    // No load follows, since the advertisement that was ready has not been used.
    return onFail();
  }

  Log::Info("{} > ShowInterstitial", names.inLog);
  // Stored before the show, so that an event raised during the call already finds its callbacks.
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
  // The completion callback takes the place of the closing one, so closing the interstitial earns
  // the reward. The floor still applies and can end in onFail.
  ShowInterstitial(std::move(onRewardedComplete), std::move(onFail), std::move(info));
}

void MediationService::Show(AdFormat format, AdInfo info) {
  adInfos[ToAdType(format)] = std::move(info);
  // The hook runs before the network does, as it resets or sets flags that the events and the next
  // resume rely on.
  OnShow(format);
  network.Show(format);
}

double MediationService::Revenue(AdType type) const {
  const auto found = revenues.find(type);
  // Zero stands for a type that has not yet loaded with a revenue, and so loses a comparison with
  // any positive one.
  return found == revenues.end() ? 0 : found->second;
}

void MediationService::Handle(const AdEvent& event) {
  // Events of a format that the settings switch off stop here, before they touch callbacks or
  // reports.
  if (!listening || !Serves(event.format)) return;
  Debug(fmt::format("{} event {} {}", engine::EnumName(ToAdType(event.format)), static_cast<int>(event.kind),
                    event.error));
  switch (event.kind) {
    case Kind::Loaded:
      return HandleLoaded(event);
    case Kind::LoadFailed:
      return HandleLoadFailed(event);
    case Kind::Opened:
      return HandleOpened(event.format);
    case Kind::ShowSucceeded:
      // The show is reported at Opened, so nothing is counted here.
      return;
    case Kind::ShowFailed:
      return HandleShowFailed(event);
    case Kind::Clicked:
      return HandleClicked(event);
    case Kind::Rewarded:
      return HandleRewarded(event);
    case Kind::Closed:
      return HandleClosed(event.format);
    case Kind::Paid:
      return HandlePaid(event);
  }
}

void MediationService::HandleLoaded(const AdEvent& event) {
  // An advertisement that loads without a revenue leaves the previous figure in place.
  if (event.ad.revenue) {
    revenues[ToAdType(event.format)] = *event.ad.revenue;
    Log::Info("{} > {} revenue {} from {}", names.inLog, engine::EnumName(ToAdType(event.format)), *event.ad.revenue,
              event.ad.network);
  }
  if (event.format == AdFormat::Interstitial) AdReports::LogFirebase(Names::AD_INTER_LOAD_SUCCESS);
  if (event.format == AdFormat::Rewarded) AdReports::LogFirebase(Names::ADS_REWARD_LOAD);
}

void MediationService::HandleLoadFailed(const AdEvent& event) {
  OnLoadFailed(event.format);
  if (event.format == AdFormat::Interstitial) AdReports::LogFirebase(Names::AD_INTER_LOAD_FAIL, event.error);
}

void MediationService::HandleOpened(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    AdReports::LogFirebase(Names::AD_INTER_SHOW);
    AdReports::LogAppsFlyer(Names::AF_INTERS_DISPLAYED);
  }
  if (format == AdFormat::Rewarded) {
    AdReports::LogFirebase(Names::ADS_REWARD_SHOW_SUCCESS);
    AdReports::LogAppsFlyer(Names::AF_REWARDED_DISPLAYED);
  }
}

void MediationService::HandleShowFailed(const AdEvent& event) {
  // The hook comes before the callbacks, so a reload it asks for is already under way when the
  // caller's code runs.
  OnShowFailed(event.format);
  if (event.format == AdFormat::Interstitial) interstitial.Fail();
  if (event.format == AdFormat::Rewarded) {
    AdReports::LogFirebase(Names::ADS_REWARD_SHOW_FAIL, event.error);
    rewardedVideo.Fail();
  }
}

void MediationService::HandleClicked(const AdEvent& event) {
  if (event.format == AdFormat::Interstitial) AdReports::LogFirebase(Names::AD_INTER_CLICK);
  if (event.format == AdFormat::Rewarded) AdReports::LogFirebase(Names::ADS_REWARD_CLICK, event.ad.placement);
}

void MediationService::HandleRewarded(const AdEvent& event) {
  // The network grants the reward, now or once the video is closed as well.
  OnRewarded(event.format);
  if (event.format == AdFormat::Rewarded) AdReports::LogFirebase(Names::ADS_REWARD_COMPLETE, event.ad.placement);
}

void MediationService::HandleClosed(AdFormat format) {
  OnClosed(format);
  // Videos are not settled here: the derived class grants them, MAX at the reward and IronSource
  // after reward and closing.
  if (format == AdFormat::Interstitial) interstitial.Succeed();
}

void MediationService::HandlePaid(const AdEvent& event) {
  // App-open advertisements are not reported.
  if (!event.ad.revenue || event.format == AdFormat::AppOpen) return;
  // Both calls below need the revenue to be present, which the check above ensures.
  AdLog(event);
  AdReports::Impression(names, event);
}

void MediationService::AdLog(const AdEvent& paid) const {
  // Entries are replaced but not removed, so a payment is logged under the latest place noted for
  // its type. With none noted, it is not logged here, though Impression still reports it.
  const auto shown = adInfos.find(ToAdType(paid.format));
  if (shown == adInfos.end()) return;
  const auto& [type, info] = *shown;
  const platform::AdDetails& ad = paid.ad;
  if (type == AdType::Banner) {
    // Banner payments go into the running sums without a level; the other types are sent one by
    // one.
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
