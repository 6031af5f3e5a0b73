/*
 * Runs advertisements straight through the IronSource client. CMP asks for consent and initializes
 * the IAd components on its node: IronSourceAds prepares the client, and each format component
 * starts its own format. Events come back through listeners on that one client; IronSourceFormat
 * picks those of its format, handles failures and passes the kind on to OnEvent of the subclass. A
 * show is kept in `pending` until an event settles it.
 */
#include "sdk/ads/direct/iron_source_ads.h"

#include "engine/device/vendor.h"
#include "platform/vendors/consent.h"
#include "sdk/ads/mediation/ad_reports.h"
#include "sdk/ads/mediation/mediation_settings.h"
#include "sdk/analytics/firebase.h"

namespace zantrix {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::IConsent;
using varnok::AdReports;
using Kind = AdEvent::Kind;
using Names = varnok::VarnokMediationConstant;

platform::IIronSource& Client() { return Vendor<platform::IIronSource>::Get(); }

IConsent& Consent() { return Vendor<IConsent>::Get(); }

/// Goes on with `next` unless the consent service reports an error.
IConsent::Done UnlessItFails(Callback next) {
  // A filled optional means failure: it is logged, and `next` is not called.
  return [next](const std::optional<IConsent::Error>& error) { error ? Log::Warning("{}", error->message) : next(); };
}

void LogEvent(const char* name) { varnok::VarnokFirebase::Service().LogEvent(name); }

}  // namespace

void CMP::OnStart() {
  Consent().Update(UnlessItFails({this, [this] { ShowFormIfRequired(); }}));
  // Does not wait for the answer to Update, so an error there leaves the components started all
  // the same. Initialize of an IAd must therefore bear a second call, after the form.
  Initialize();
}

void CMP::ShowFormIfRequired() {
  Consent().LoadAndShowFormIfRequired(UnlessItFails({this, [this] {
                                                       if (Consent().CanRequestAds()) Initialize();
                                                     }}));
}

void CMP::Initialize() const {
  for (const auto& component : GetNode().Components()) {
    // The cast picks out the components that are also an IAd; the others are skipped.
    if (auto* ad = dynamic_cast<IAd*>(component.get())) ad->Initialize();
  }
}

const std::string& IronSourceAds::Key() { return varnok::VarnokMediationSettings::IronSourceAppKeyAndroid(); }

void IronSourceAds::OnCreate() {
  Client().StartAdQuality(Key());
  Client().AddListener(Handler<const AdEvent&>{this, [](const AdEvent& event) {
                                                 // Impression reads the revenue without a check of
                                                 // its own, so an event without one must stop here.
                                                 if (event.kind != Kind::Paid || !event.ad.revenue) return;
                                                 AdReports::Impression(varnok::MediationNames::kIronSource, event);
                                                 Log::Info("im-------------------");
                                               }});
}

void IronSourceAds::Initialize() {
  Client().ValidateIntegration();
  Client().SetConsent(true);
  Client().TrackNetworkState();
}

void IronSourceAds::OnPause(bool paused) { Client().OnApplicationPause(paused); }

void IronSourceFormat::OnCreate() {
  // The loader has to exist before the listeners are added, since both of them use it.
  loader.emplace(Client(), platform::BannerPosition::Bottom);
  // Rewarded videos get no load request, neither here nor after a failure in Handle; ShowIfReady
  // just asks the client whether one is ready.
  if (format != AdFormat::Rewarded) Client().AddStartListener(Callback{this, [this] { loader->Load(format); }});
  Client().AddListener(Handler<const AdEvent&>{this, [this](const AdEvent& event) { Handle(event); }});
}

void IronSourceFormat::Initialize() { Client().Start(IronSourceAds::Key(), format); }

void IronSourceFormat::Handle(const AdEvent& event) {
  // The client reports events of all formats to each component, so without this a banner's failure
  // would settle an interstitial's show.
  if (event.format != format) return;
  if (event.kind == Kind::Opened && event.ad.revenue) Client().SendQualityRevenue(format, *event.ad.revenue);
  if (event.kind == Kind::LoadFailed && format != AdFormat::Rewarded) loader->Reload(format);
  // Settled before OnEvent, so the game's failure callback precedes the subclass's own reaction,
  // such as loading the next interstitial.
  if (event.kind == Kind::ShowFailed) pending.Fail();
  OnEvent(event.kind);
}

void IronSourceFormat::ShowIfReady(Callback onDone, Callback onFailed, const char* attributionEvent) {
  // Nothing has been shown, so the failure is answered directly and an earlier `pending` stays
  // untouched.
  if (!Client().IsReady(format)) return onFailed();
  // Set before Show, so that an event raised during that call already finds the callbacks.
  pending = {std::move(onDone), std::move(onFailed)};
  Client().Show(format);
  AdReports::LogAppsFlyer(attributionEvent);
}

void IronSourceBanner::Show() { Client().SetBannerVisible(true); }

void IronSourceBanner::Hide() { Client().SetBannerVisible(false); }

void IronSourceBanner::OnEvent(Kind kind) {
  // Without `autoShow` a loaded banner stays hidden until the game calls Show.
  if (kind == Kind::Loaded && autoShow) Show();
}

// The placement and the level are ignored here, as they are for the rewarded video.
void IronSourceInterstitial::Show(std::string, int, Callback onHided, Callback onFailed) {
  ShowIfReady(std::move(onHided), std::move(onFailed), Names::AF_INTERS_SHOW);
}

void IronSourceInterstitial::OnEvent(Kind kind) {
  if (kind == Kind::Loaded) LogEvent(Names::AD_INTER_LOAD_SUCCESS);
  if (kind == Kind::LoadFailed) LogEvent(Names::AD_INTER_LOAD_FAIL);
  if (kind == Kind::Opened) AdReports::LogAppsFlyer(Names::AF_INTERS_DISPLAYED);
  if (kind == Kind::Clicked) LogEvent(Names::AD_INTER_CLICK);
  if (kind == Kind::ShowSucceeded) LogEvent(Names::AD_INTER_SHOW);
  // The next one is requested before Succeed lets the game go on.
  if (kind == Kind::ShowFailed || kind == Kind::Closed) loader->Load(AdFormat::Interstitial);
  // Success waits for Closed rather than ShowSucceeded, so the game does not go on underneath the
  // advertisement.
  if (kind == Kind::Closed) pending.Succeed();
}

void IronSourceRewardedVideo::Show(std::string, int, Callback onCompleted, Callback onFailed) {
  ShowIfReady(std::move(onCompleted), std::move(onFailed), Names::AF_REWARDED_SHOW);
}

void IronSourceRewardedVideo::OnEvent(Kind kind) {
  if (kind == Kind::Loaded) LogEvent(Names::ADS_REWARD_LOAD);
  if (kind == Kind::ShowFailed) LogEvent(Names::ADS_REWARD_SHOW_FAIL);
  if (kind == Kind::Clicked) LogEvent(Names::ADS_REWARD_CLICK);
  if (kind == Kind::Opened) {
    AdReports::LogAppsFlyer(Names::AF_REWARDED_DISPLAYED);
    LogEvent(Names::ADS_REWARD_SHOW_SUCCESS);
  }
  // The reward hangs on this event and not on Closed, so a video that is closed early calls
  // neither callback.
  if (kind == Kind::Rewarded) {
    pending.Succeed();
    LogEvent(Names::ADS_REWARD_COMPLETE);
  }
}

}  // namespace zantrix
