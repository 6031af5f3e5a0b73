/*
 * Drives the ad services from request to callback against two sandbox networks, mostly through the
 * mediation that chooses between them. A test sets fill, revenue and faults before the start, asks
 * for ads through the fixture, and reads the replies from one shared string. Later sections cover
 * app-open ads, banners, revenue reporting and the direct ad service that is spawned without a
 * mediation rule.
 */
#include <gmock/gmock.h>

#include "drive/gestures.h"
#include "drive/videos.h"
#include "drive/widgets.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/device/vendor.h"
#include "framework/service.h"
#include "player/database.h"
#include "sandbox/ad_cards.h"
#include "sandbox/sandbox_ad_network.h"
#include "sandbox/sandbox_app_analytics.h"
#include "sandbox/sandbox_attribution.h"
#include "sdk/ads/ad_services.h"
#include "sdk/ads/mediation/mediation_core.h"
#include "sdk/ads/mediation/varnok_mediation.h"
#include "shop/buy_pack_signal.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

using platform::AdFormat;
using varnok::VarnokMediation;
using Kind = platform::AdEvent::Kind;

SandboxIronSource& IronSource() { return Vendor<platform::IIronSource>::Get<SandboxIronSource>(); }
SandboxMax& Max() { return Vendor<platform::IAppLovinMax>::Get<SandboxMax>(); }

class Mediation : public GameTest {
 protected:
  /// Starts with every format filled, and waits until the networks have loaded theirs.
  void StartWithRule(
      int rule, std::function<void()> setUp = [] {}) {
    // Settings and config grow with each call, so in a loop over rules the latest rule has to
    // prevail over those pushed before it, unless the test assigns the config anew.
    options.application.settings.push_back("sandbox.ads=all");
    options.config.push_back(fmt::format("v_mediation_ads_type={}", rule));
    options.beforeStart = std::move(setUp);
    Start().Wait(6);
    // Cleared last, so that the replies a test sees belong to its own requests.
    answers.clear();
  }

  // Replies are appended rather than stored, so a callback that runs twice shows as "donedone".
  Callback Note(std::string answer) {
    return {Owner::App(), [this, answer] { answers += answer; }};
  }
  void AskForVideo() { Service<IRewardedVideo>::Impl().Show("ads_tile", 7, Note("done"), Note("failed")); }
  void AskForInterstitial() { Service<IInterstitial>::Impl().Show("ad_break", 7, Note("done"), Note("failed")); }

  std::string answers;
};

TEST_F(Mediation, EachRulePicksItsNetwork) {
  struct Case {
    int rule;
    const char* mediaSource;
    double maxRevenue;
    bool ironSourceHasFill, maxHasFill, expectMax;
  };
  // Rule 0 prefers ironSource and turns to MAX when only MAX has fill; rule 1 is the reverse.
  // Rules 2, 3 and 5 go by the media source, and rule 4 by revenue: MAX wins at 1 and loses at 0,
  // even while ironSource has no fill.
  const Case cases[] = {
      {0, "", 1, true, true, false},           {0, "", 1, false, true, true},
      {0, "", 1, false, false, false},         {1, "", 0, true, true, true},
      {1, "", 0, true, false, false},          {2, "applovin_int", 0, true, true, true},
      {2, "", 1, true, true, false},           {3, "partner_ads", 1, true, true, false},
      {3, "other", 0, true, true, true},       {4, "ironsource", 1, true, true, true},
      {4, "", 0, false, true, false},          {5, "applovin ironsource", 1, true, true, false},
      {5, "applovin", 0, true, true, true},    {7, "other", 1, true, true, true},
      {-1, "applovin", 1, false, true, false},
  };
  for (const Case& c : cases) {
    // The stray spaces are part of the test: rule 3 must still match "partner_ads". Assigning the
    // config also drops the rule of the previous case.
    options.config = {R"(v_media_source_irs_from_appsflyer="ironsource , partner_ads ")"};
    StartWithRule(c.rule, [&] {
      Vendor<platform::IAttribution>::Get<SandboxAttribution>().conversionData =
          fmt::format(R"({{"media_source": "{}"}})", c.mediaSource);
      Max().revenue = c.maxRevenue;
      if (!c.ironSourceHasFill) IronSource().fill.clear();
      if (!c.maxHasFill) Max().fill.clear();
    });
    auto& core = varnok::VarnokMediationCore::Instance();
    for (const auto type : {varnok::AdType::Interstitial, varnok::AdType::Reward}) {
      // The mediations are compared by address, and the pointer difference gives the index of the
      // failing case in the table.
      EXPECT_EQ(&core.GetMediation(type) == &core.MediationMax(), c.expectMax) << "case " << &c - cases;
    }
  }
}

TEST_F(Mediation, AVideoPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
  for (const int rule : {0, 1}) {
    StartWithRule(rule);
    // A conditional needs one common type for its branches; the cast to the base supplies it and
    // keeps a reference to the live sandbox object.
    SandboxAdNetwork& network = rule == 0 ? static_cast<SandboxAdNetwork&>(IronSource()) : Max();
    AskForVideo();
    WatchAd(*driver);
    // The network repeats its reward and close events after the ad is over. The answer must remain
    // a single "done".
    network.Raise(AdFormat::Rewarded, Kind::Rewarded);
    network.Raise(AdFormat::Rewarded, Kind::Closed);
    driver->Wait(6);
    EXPECT_EQ(std::exchange(answers, {}), "done");

    AskForVideo();
    driver->Wait(1);
    Tap(*driver, "Close ad");
    driver->Wait(1);
    // Closing early gives neither "done" nor "failed", since the reward may still come.
    EXPECT_EQ(answers, "");
    // A reward that is reported late is still owed.
    network.Raise(AdFormat::Rewarded, Kind::Rewarded);
    driver->Wait(1);
    EXPECT_EQ(answers, "done");
    EXPECT_EQ(network.shows[AdFormat::Rewarded], 2);
  }
}

TEST_F(Mediation, ARequestThatCannotBeServedFailsExactlyOnce) {
  const std::function<void(SandboxAdNetwork&)> troubles[] = {
      [](SandboxAdNetwork& network) { network.failsToStart = true; },
      [](SandboxAdNetwork& network) { network.fill.clear(); },
      [](SandboxAdNetwork& network) { network.failsToShow = true; },
      [](SandboxAdNetwork& network) { network.fill = {AdFormat::Interstitial}, network.revenue = 0.004; },
  };
  options.config = {"v_ecpm_show_inter=5"};
  for (const int rule : {0, 1}) {
    for (const auto& trouble : troubles) {
      // Both networks get the same trouble, so neither can step in for the other.
      StartWithRule(rule, [&] { trouble(IronSource()), trouble(Max()); });
      AskForVideo();
      AskForInterstitial();
      // Long enough for a second, unwanted failure to be appended as well.
      driver->Wait(10);
      EXPECT_EQ(answers, "failedfailed") << "rule " << rule << ", trouble " << &trouble - troubles;
    }
  }
  // Replaces the config, and with it the floor, while the default setup removes the trouble.
  // Consent mode 3 alone makes the request fail, and within the call, as no time passes before the
  // check.
  options.config = {"v_ump_consent=3"};
  StartWithRule(0);
  AskForInterstitial();
  EXPECT_EQ(answers, "failed");
}

TEST_F(Mediation, AnInterstitialStandsInForAMissingVideo) {
  StartWithRule(0, [] { IronSource().fill = Max().fill = {AdFormat::Interstitial}; });
  AskForVideo();
  WatchAd(*driver);
  EXPECT_EQ(answers, "done");
}

TEST_F(Mediation, FailedLoadsAreRetriedEveryFiveSeconds) {
  StartWithRule(0, [] { IronSource().fill = Max().fill = {}; });
  // One format is counted on each network. Twenty seconds at one retry per five seconds make 4
  // loads each, 8 together.
  const auto loads = [] { return IronSource().loads[AdFormat::Interstitial] + Max().loads[AdFormat::Rewarded]; };
  const int before = loads();
  driver->Wait(20);
  EXPECT_EQ(loads() - before, 2 * 4);
}

TEST_F(Mediation, AppOpenAdsGreetAReturnUntilTheyAreSwitchedOff) {
  const auto showsOnReturn = [&] {
    driver->Pause();
    driver->Resume();
    driver->Wait(0.3f);
    const bool shown = Scenes::Find<AdCard>();
    // Lets the ad run its course, so that the next return starts without it.
    driver->Wait(6);
    return shown;
  };
  StartWithRule(1);
  EXPECT_TRUE(showsOnReturn());
  AskForInterstitial();
  WatchAd(*driver);
  // The first return after an interstitial is not greeted; the one after that is again.
  EXPECT_FALSE(showsOnReturn());
  EXPECT_TRUE(showsOnReturn());

  VarnokMediation::DisableAppOpenAds();
  // The restart shows that switching the ads off outlasts the run.
  driver->Restart();
  driver->Wait(2);
  EXPECT_FALSE(showsOnReturn());
}

TEST_F(Mediation, TheBannerLiesBelowEveryControlUntilItIsBoughtOff) {
  StartWithRule(0);
  const Rect strip = Scenes::Find<AdBanner>()->GetNode().Find("Strip")->WorldRect();
  // The strip's top edge is at or below world height 0, and its bottom edge meets the bottom of
  // the window to within half a pixel.
  EXPECT_LE(strip.max.y, 0);
  EXPECT_NEAR(Screen::ToPixels(strip.min).y, Screen::WindowPixels().y, 0.5);
  // The flag is set before the broadcast, so that whoever handles the signal finds it already in
  // the database.
  Database::SetNoAds(true);
  MessageBus::Broadcast(IBuyPackSignal{});
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
}

TEST_F(Mediation, OneBannerIsUpWhicheverNetworkOffersMore) {
  // With a revenue of 1, rule 4 chooses MAX, so the banner put up by ironSource below is the one
  // that has to give way.
  StartWithRule(4, [] { Max().revenue = 1; });
  auto& core = varnok::VarnokMediationCore::Instance();
  VarnokMediation::HideBanner();
  core.MediationIronSource().ShowBanner();
  // What a network does when it has started: it hides its own banner, although the other's is up.
  core.MediationMax().HideBanner();
  VarnokMediation::ShowBanner();
  driver->Wait(1);
  EXPECT_EQ(Scenes::FindAll<AdBanner>().size(), 1);
  EXPECT_EQ(&core.GetMediation(varnok::AdType::Banner), &core.MediationMax());

  VarnokMediation::HideBanner();
  VarnokMediation::ShowBanner();
  driver->Wait(1);
  EXPECT_EQ(Scenes::FindAll<AdBanner>().size(), 1);
  // The card count alone does not tell whose banner is up; this shows that MAX has presented one.
  EXPECT_GT(Max().shows[AdFormat::Banner], 0);
}

using ThreadedMediation = Mediation;

// The three paid events are two from the banner, one of them raised by hand, and one from the
// video. App analytics and attribution get one entry for each, while the log service gets the
// banner's as a sum.
TEST_F(ThreadedMediation, RevenueReachesAllThreeServices) {
  TestServer server;
  server.Serve(options);
  StartWithRule(0);
  const auto& events = Vendor<platform::IAppAnalytics>::Get<SandboxAppAnalytics>().events;
  IronSource().Raise(AdFormat::Banner, Kind::Paid);
  AskForVideo();
  WatchAd(*driver);
  EXPECT_EQ(std::ranges::count(events, "ad_impression", &SandboxAppAnalytics::LoggedEvent::name), 3);
  EXPECT_EQ(Vendor<platform::IAttribution>::Get<SandboxAttribution>().revenue.size(), 3);

  driver->Wait(16);
  // The banner's revenue is summed until a stop, and goes with the next batch.
  driver->Pause();
  driver->Resume();
  std::map<std::string, double> revenue;
  // Posts arrive in real time while the game runs on driver time, so each pass advances both.
  // Amounts are assigned, not added, so reading the same batch again on a later pass does not
  // inflate them.
  EXPECT_TRUE(AwaitInRealTime(*driver, [&] {
    driver->Wait(2);
    for (const auto& request : server.Received("/batch")) {
      for (const Json& entry : ParseJson(request.body)) {
        // The JSON is nested: the body is an array of strings, each string is a wrapper, and the
        // wrapper's data is again JSON text.
        const Json wrapper = ParseJson(entry.get<std::string>());
        const Json log = ParseJson(wrapper["data"].get<std::string>());
        if (wrapper["event"] == "v_sdk_ads_data") revenue[log["adWhere$"]] = log["adRev"];
      }
    }
    return revenue.size() == 2;
  }));
  EXPECT_DOUBLE_EQ(revenue["ads_tile"], 0.012);
  // Two banner events at 0.012 each.
  EXPECT_DOUBLE_EQ(revenue["default"], 0.024);
}

using DirectAds = Mediation;

TEST_F(DirectAds, ServeAllThreeFormatsAndPayOnlyForAWatchedVideo) {
  options.firstScene = "";
  options.application.settings.push_back("sandbox.ads=all");
  Start();
  Assets::Spawn("Ads/Direct");
  AskForVideo();
  // Nothing has loaded at the moment of spawning, so the first request fails at once; a second
  // later an ad is ready.
  EXPECT_EQ(std::exchange(answers, {}), "failed");
  driver->Wait(1);

  AskForVideo();
  driver->Step();
  Tap(*driver, "Close ad");
  driver->Wait(1);
  EXPECT_EQ(answers, "");
  AskForVideo();
  WatchAd(*driver);
  AskForInterstitial();
  WatchAd(*driver);
  // One "done" for the watched video and one for the interstitial. The video closed early added
  // nothing.
  EXPECT_EQ(answers, "donedone");
  EXPECT_GT(IronSource().qualityRevenue, 0);

  EXPECT_FALSE(Scenes::Find<AdBanner>());
  Service<IBanner>::Impl().Show();
  EXPECT_TRUE(Scenes::Find<AdBanner>());
}

}  // namespace
}  // namespace zantrix
