/*
 * Checks how remote configuration becomes typed fields, and how it is fetched, kept and sent back.
 * The first tests save values through VarnokConfigRepo and read them with VarnokConfig::Instance,
 * or ask a config object directly, with no game running. The ConfigFetch tests set up a local
 * server first and then start a game, whose start sends the request; they follow its progress
 * through UpdateFromNet. Values from one run stay readable in the next, before its own fetch has
 * ended.
 */
#include "sdk/config/varnok_config.h"

#include <gmock/gmock.h>

#include "engine/reflect/json.h"
#include "sdk/config/game_configs.h"
#include "sdk/config/varnok_config_repo.h"
#include "sdk/core/varnok_main.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using varnok::ExecState;
using varnok::VarnokConfigRepo;

// The defaults of 7 differ from what the cases convert to, so a field left alone can be told from
// one that was set. The cases fill this as an aggregate, with the leading {} standing for the
// base, so it can't be given a constructor.
struct EveryKind : VarnokConfig {
  int whole = 7;
  float real = 7;
  bool flag = false;
  std::string text = "default";

  FIELDS(EveryKind, (), whole, real, flag, text)
};

TEST(VarnokConfig, AValueConvertsToEachKindOfFieldOrLeavesItsDefault) {
  // Halves round to the even neighbour: 2.5 gives 2 and -3.5 gives -4. A number too large for a
  // field leaves that field's default: 2147483648 is one more than an int holds but fits a float,
  // and 1e300 fits neither. Texts may have spaces and a plus sign around a number, but not a
  // decimal comma, and "2.5" as a text does not become an int. Null empties the text field and
  // leaves the others, while an array changes nothing.
  const std::pair<const char*, EveryKind> cases[] = {
      {"1", {{}, 1, 1, true, "1"}},
      {"2.5", {{}, 2, 2.5f, true, "2.5"}},
      {"-3.5", {{}, -4, -3.5f, true, "-3.5"}},
      {"0.0", {{}, 0, 0, false, "0"}},
      {"2147483648", {{}, 7, 2147483648.f, true, "2147483648"}},
      {"1e300", {{}, 7, 7, true, "1e+300"}},
      {"true", {{}, 1, 1, true, "True"}},
      {R"(" +12 ")", {{}, 12, 12, false, " +12 "}},
      {R"("2.5")", {{}, 7, 2.5f, false, "2.5"}},
      {R"("2,5")", {{}, 7, 7, false, "2,5"}},
      {R"("nan")", {{}, 7, 7, false, "nan"}},
      {R"(" tRUE ")", {{}, 7, 7, true, " tRUE "}},
      {"null", {{}, 7, 7, false, ""}},
      {"[1]", {}},
  };
  for (const auto& [json, expected] : cases) {
    const Json value = ParseJson(json);
    // One value goes under all four keys, so every field has to convert it in its own way.
    VarnokConfigRepo::Save({.configs = {{"whole", value}, {"real", value}, {"flag", value}, {"text", value}}});
    EXPECT_EQ(ToJsonText(VarnokConfig::Instance<EveryKind>()), ToJsonText(expected)) << json;
  }
}

TEST(VarnokConfig, KeysMatchExactlyAndTheLastThatConvertsWins) {
  // The third "whole" can't become an int, so the 2 before it stands. "Real" differs from the
  // field's name in case and is ignored.
  VarnokConfigRepo::Save({.configs = {{"whole", 1}, {"whole", 2}, {"whole", "many"}, {"Real", 3}}});
  EXPECT_EQ(VarnokConfig::Instance<EveryKind>().whole, 2);
  EXPECT_EQ(VarnokConfig::Instance<EveryKind>().real, 7);
}

TEST(VarnokConfig, TheWhiteListNeverAdmitsADeviceWithoutAnId) {
  // The list is split at the commas without trimming, so " second" is an entry and "second" is
  // not. The empty entry and "null_ID" are refused although both are in the list.
  const InGameDebugConfig config{.whiteList = "first, second,,null_ID"};
  for (const auto* id : {"first", " second"}) EXPECT_TRUE(config.IsShowDebug(id)) << id;
  for (const auto* id : {"second", "firs", "", "null_ID"}) EXPECT_FALSE(config.IsShowDebug(id)) << id;
}

class ConfigFetch : public GameTest {
 protected:
  static constexpr auto kGateway = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

  ConfigFetch() {
    options.firstScene = "";
    server.Serve(options);
  }

  // States after Processing count as finished. The state is read again because the wait may also
  // run out, and then Processing is returned and fails the caller's comparison.
  ExecState AwaitFetch() {
    AwaitInRealTime(*driver, [] { return VarnokConfig::UpdateFromNet() > ExecState::Processing; });
    return VarnokConfig::UpdateFromNet();
  }

  // Asks for the instance on each call, since a reference taken before an update goes on showing
  // the old values.
  static int RevivePrice() { return VarnokConfig::Instance<ReviveConfig>().reviveCoin; }

  TestServer server;
};

TEST_F(ConfigFetch, AReplyChangesWhatTheGameReadsAndGoesBackWithTheNextRequest) {
  server.Configure(ParseJson(R"({"runningAbTesting": "prices", "CampaignMeta": {"spring": true}, "configs": [
    {"name": "reviveCoin", "Value": 500, "abTesting": true}, {"name": "enableUIPack", "Value": 1},
    {"name": "shop", "Value": "b", "abTesting": true}]})"));
  driver.emplace(options);
  // Held across the update on purpose: it must stay valid and keep its 1000 while new reads give
  // 500.
  const ReviveConfig& before = VarnokConfig::Instance<ReviveConfig>();
  EXPECT_EQ(VarnokConfig::AbTestingString(), "");
  std::optional<std::thread::id> announcedOn;
  VarnokConfig::OnUpdateFromNet.Subscribe(Owner::App(), [&] { announcedOn = std::this_thread::get_id(); });

  ASSERT_TRUE(AwaitInRealTime(*driver, [&] { return announcedOn.has_value(); }));
  // The reply must be announced on the thread that runs the game, so that subscribers can touch
  // the game's state.
  EXPECT_EQ(announcedOn, std::this_thread::get_id());
  EXPECT_EQ(RevivePrice(), 500);
  EXPECT_EQ(before.reviveCoin, 1000);
  EXPECT_TRUE(VarnokConfig::Instance<UIPackConfig>().enableUIPack);
  // Only the entries marked abTesting appear, as name:value joined by underscores, so enableUIPack
  // is left out.
  EXPECT_EQ(VarnokConfig::AbTestingString(), "reviveCoin:500_shop:b");

  driver->Restart(1h);
  // Read before the second fetch is awaited: the value comes from what the first run stored.
  EXPECT_EQ(RevivePrice(), 500);
  ASSERT_EQ(AwaitFetch(), ExecState::Succeed);

  const auto requests = server.Received(kGateway);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].headers.at("game-id"), "com.varnok.zantrix");
  Json sent = ParseJson(requests[1].body);
  // The device's name depends on where the test runs, so it is blanked before the exact
  // comparison.
  sent["properties"][0]["Value"] = "";
  EXPECT_EQ(sent, ParseJson(R"({"createdDate": 1799053200, "runningAbTesting": "prices", "properties": [
    {"name": "deviceName", "Value": ""}, {"name": "numberOfVideos", "Value": "0"},
    {"name": "platform", "Value": "android"}, {"name": "appversion", "Value": "1.0.0"},
    {"name": "level", "Value": "0"}],
    "abTestingConfigs": [{"name": "reviveCoin", "Value": 500}, {"name": "shop", "Value": "b"}],
    "CampaignMeta": {"spring": true}})"));
}

TEST_F(ConfigFetch, AnyFailureKeepsTheValuesOfTheLastRun) {
  // 300 differs from the built-in 1000, so a failure that fell back to the default would show.
  options.config = {"reviveCoin=300"};
  using enum TestServer::Behaviour;
  // The last two replies arrive intact and are valid JSON, but of the wrong shape, which must
  // count as a failure too.
  const std::pair<TestServer::Behaviour, const char*> cases[] = {
      {garbage, "{}"}, {error, "{}"}, {drop, "{}"}, {normal, R"("null")"}, {normal, R"({"configs": 3})"}};
  for (const auto& [behaviour, reply] : cases) {
    server.Behave(behaviour);
    server.Configure(ParseJson(reply));
    driver.emplace(options);
    VarnokConfig::OnUpdateFromNet.Subscribe(Owner::App(), [] { ADD_FAILURE() << "A failed fetch was announced."; });

    EXPECT_EQ(AwaitFetch(), ExecState::Failed) << EnumName(behaviour) << reply;
    // Gives a wrongly sent announcement some frames in which to reach the subscriber.
    driver->Step(10);
    EXPECT_EQ(RevivePrice(), 300);
  }
}

TEST_F(ConfigFetch, AGatewayThatHangsHoldsUpNeitherReadingNorQuitting) {
  server.Behave(TestServer::Behaviour::hang);
  driver.emplace(options);
  // Waits until the server has the request, so that the quit below really happens with a fetch
  // under way.
  ASSERT_TRUE(AwaitInRealTime(*driver, [&] { return !server.Received(kGateway).empty(); }));
  EXPECT_EQ(VarnokConfig::UpdateFromNet(), ExecState::Processing);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(VarnokConfig::AbTestingString(), "");
  EXPECT_EQ(RevivePrice(), 1000);
  driver.reset();
  // Far below the request's time-out, with room for a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace zantrix
