/*
 * Plays the consent flow through the sandbox consent service and checks when the mediation network
 * is told of an answer and when attribution starts. Settings and config go into the fixture's
 * options before a start; the sandbox objects are read afterwards. The fetched-config test runs
 * against a real-time server, the others on driver time, and the last calls the consent string
 * parser directly.
 */
#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/device/vendor.h"
#include "sandbox/sandbox_ad_network.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_consent.h"
#include "sdk/ads/consent/varnok_ump.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

using Consent = GameTest;

SandboxConsent& ConsentService() { return Vendor<platform::IConsent>::Get<SandboxConsent>(); }
std::optional<bool> MediationConsent() { return Vendor<platform::IAppLovinMax>::Get<SandboxMax>().consent; }
bool AttributionStarted() { return Vendor<platform::IAttribution>::Get<SandboxAttribution>().started; }

// Attribution waits for the answer in all four cases, but the network's consent depends on the
// mode: mode 1 passes true even on a refusal, mode 2 passes the answer given, and mode 3 leaves it
// unset.
TEST_F(Consent, EachModeHoldsBackWhatItShould) {
  struct Case {
    int mode;
    const char* answer;
    std::optional<bool> beforeAnswer, afterAnswer;
  };
  options.application.settings.push_back("sandbox.consentRequired=true");
  for (const Case& c :
       {Case{1, "Refuse", true, true}, {2, "Consent", {}, true}, {2, "Refuse", {}, false}, {3, "Consent", {}, {}}}) {
    options.config = {fmt::format("v_ump_consent={}", c.mode)};
    Start().Wait(6);
    EXPECT_EQ(MediationConsent(), c.beforeAnswer) << c.mode;
    EXPECT_FALSE(AttributionStarted());
    Tap(*driver, c.answer);
    driver->Wait(1);
    EXPECT_EQ(MediationConsent(), c.afterAnswer) << c.mode;
    EXPECT_TRUE(AttributionStarted());
  }
}

TEST_F(Consent, OnlyTheFirstRunWaitsAndAResetHappensOnce) {
  options.config = {"v_reset_cmp=true"};
  // The two waits bracket the first run's hold: nothing is set at 4.8 seconds, and consent is
  // there by 5.2. After the restart 0.2 seconds are enough.
  driver.emplace(options).Wait(4.8f);
  EXPECT_FALSE(MediationConsent());
  driver->Wait(0.4f);
  EXPECT_TRUE(MediationConsent() && ConsentService().resets == 1);
  driver->Restart();
  driver->Wait(0.2f);
  EXPECT_TRUE(MediationConsent() && ConsentService().resets == 0);
}

TEST_F(Consent, AFailingServiceHoldsNothingBack) {
  options.application.settings.push_back("sandbox.consentRequired=true");
  options.config = {"v_ump_consent=2"};
  for (const auto failure : {&SandboxConsent::failsToUpdate, &SandboxConsent::failsToShow}) {
    options.beforeStart = [failure] { ConsentService().*failure = true; };
    Start().Wait(6);
    // An unset optional does not equal false, so this demands that the network was told false.
    EXPECT_EQ(MediationConsent(), false);
    EXPECT_TRUE(AttributionStarted());
  }
}

using ThreadedConsent = Consent;

TEST_F(ThreadedConsent, AFirstRunWaitsOnlyUntilTheFetchHasDecidedTheMode) {
  TestServer server;
  server.Serve(options);
  server.Configure(ParseJson(R"({"configs": [{"name": "v_ump_consent", "Value": 3}]})"));
  driver.emplace(options);
  const double start = Time::UnscaledNow();
  ASSERT_TRUE(AwaitInRealTime(*driver, &AttributionStarted));
  // Below the hold of roughly five seconds that a first run has without a fetched mode.
  EXPECT_LT(Time::UnscaledNow() - start, 4);
  EXPECT_EQ(MediationConsent(), std::nullopt);
}

// The id 2878 must be a whole dot-separated entry between the first and second tilde. 12878 and
// 28780 merely contain it, and an id after the second tilde does not count.
TEST(AdditionalConsent, MatchesAWholeIdAmongTheConsentedOnes) {
  for (const char* text : {"1~2878", "2~1.2878.9~dv.4", "2~2878~dv."})
    EXPECT_TRUE(varnok::VarnokUMP::ConsentsToMediation(text));
  for (const char* text : {"", "2878", "1~12878.28780", "2~1~dv.2878.3"})
    EXPECT_FALSE(varnok::VarnokUMP::ConsentsToMediation(text));
}

}  // namespace
}  // namespace zantrix
