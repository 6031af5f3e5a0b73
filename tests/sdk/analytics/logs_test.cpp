/*
 * Checks what the analytics calls put into their logs and what outlives a restart. Most tests make
 * a call through Statforge or DWHLog, then read the queued logs back with Columns, which cuts them
 * down to the named fields and returns one JSON text to compare. Counters and totals build up from
 * call to call within a test, so the order of the calls is part of the expected rows. The last
 * test runs the game twice, first with working sandbox services and then with failing ones.
 */
#include "engine/device/vendor.h"
#include "sandbox/sandbox_advertising_id.h"
#include "sandbox/sandbox_app_analytics.h"
#include "sandbox/sandbox_attribution.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/dwh_log.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/play_logs.h"
#include "sdk/analytics/start_up_steps.h"
#include "sdk/analytics/statforge.h"
#include "sdk/core/device_info.h"
#include "sdk/core/player_info.h"
#include "support/analytics.h"
#include "support/fixtures.h"

namespace varnok {
namespace {

using namespace zantrix;
using namespace std::chrono_literals;
using AnalyticsLogs = SceneTest;

/// The named fields of each log, as a JSON text.
std::string Columns(std::string_view event, const std::vector<std::string>& keys) {
  // Starting from an array makes an event with no logs read as "[]" instead of "null".
  Json rows = Json::array();
  for (const Json& log : Logs(event)) {
    Json& row = rows.emplace_back();
    // A field that a log lacks makes at() throw, so a missing field can't pass for one whose value
    // is null.
    for (const std::string& key : keys) row.push_back(log.at(key));
  }
  return rows.dump();
}

// The status depends on the level's past: the first pass at 5 gives 1, the next pass gives 2, and
// a failure after that gives 3 where the one before any pass gave 0. The fail and play counts
// belong to one level, so level 3 starts again at 0 and 1. The "level" column is not the level
// played: it is 0 until 5 is passed, and passing 3 later leaves it at 5. A duration of 61.9 s is
// cut to 61, not rounded.
TEST_F(AnalyticsLogs, ALevelIsAReplayOnlyAfterItsFirstPass) {
  using enum LevelStatus;
  for (const LevelStatus status : {Fail, Pass, Pass, Fail, Skip}) Statforge::LevelLog(5, 61.9s, 0, "normal", status);
  Statforge::LevelLog(3, 1s, 0, "normal", Pass);
  EXPECT_EQ(Columns("v_sdk_level_data", {"status$", "failCount", "playCount", "level", "duration"}),
            "[[0,1,1,0,61],[1,1,2,5,61],[2,1,3,5,61],[3,2,4,5,61],[4,2,5,5,61],[1,0,1,5,1]]");
}

TEST_F(AnalyticsLogs, BothDoorsPutEachArgumentInItsField) {
  // The same first argument lands in different fields: Statforge puts its 4 in currentLevel,
  // DWHLog its 9 in level. The negative amount, -5, is logged as 0.
  Statforge::ResourceLog(4, FlowType::Sink, "shop", "hammer", "coin", -5);
  DWHLog::Log().ResourceLog(9, FlowType::Source, "wheel", "swap", "gem", 7);
  EXPECT_EQ(Columns("v_sdk_resource_data",
                    {"flowType$", "itemType$", "itemId", "currency$", "amount", "currentLevel", "level"}),
            R"([[1,"shop","hammer","coin",0,4,0],[0,"wheel","swap","gem",7,0,9]])");

  // A revenue of -1 is logged as 0.0, and the arguments left out become null. typeCount counts
  // each type apart, while the banner leaves adCount at 1.
  DWHLog::Log().AdsLog(AdType::Reward, "revive", "exact", "VN", -1, "net", "max");
  DWHLog::Log().AdsLog(AdType::Banner, "home");
  EXPECT_EQ(Columns("v_sdk_ads_data",
                    {"type$", "adWhere$", "adCountry", "adNetwork", "adRev", "typeCount", "adCount", "adLtv"}),
            R"([[2,"revive","VN","net",0.0,1,1,null],[0,"home",null,null,0.0,1,1,null]])");

  // An empty currency becomes USD and the price is a text with two decimals. The total runs on,
  // 0.99 + 5 = 5.99, and a repeated transaction id still counts as a second purchase.
  DWHLog::Log().InAppLog("pack", "", 0.99, "id", "token", "shop");
  DWHLog::Log().InAppLog("pack", "USD", 5, "id", "token", "shop");
  EXPECT_EQ(
      Columns("v_sdk_in_app_data", {"where$", "transactionId", "price", "currencyCode", "inAppLtv", "inAppCount"}),
      R"([["shop","id","0.99","USD",0.99,1],["shop","id","5.00","USD",5.99,2]])");
}

// The fixed creation date keeps the log's text the same on every run, and kKeys renames the field
// in the JSON alone.
struct ChestLog : PlainFlexLog {
  ChestLog() : PlainFlexLog(RecordOf<ChestLog>()) { clientCreateDate = 5; }
  int coins = 3;
  static constexpr FieldKey kKeys[] = {{"coins", "coins$$$"}};
  FIELDS(ChestLog, (PlainFlexLog), coins)
};

TEST_F(AnalyticsLogs, AFreeFormLogCarriesOnlyItsOwnFieldsAndItsName) {
  EXPECT_EQ(ChestLog().ToJson(), R"({"clientCreateDate":5,"coins$$$":3,"Event":"ChestLog"})");
}

TEST_F(AnalyticsLogs, AFunnelKeepsTheDayOfItsFirstStepAndReportsDisorder) {
  // Creating the first step is enough to fix the funnel's day, with no Send; the step made 48
  // hours later must still carry it.
  const std::string firstDay = VFunnelLog("levels", "start", 0, 1).funnelDay;
  EXPECT_EQ(firstDay, VTime::DateToString(VTime::Today()));
  Calendar::Skip(48h);
  Log::SetVerbose(true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(VFunnelLog("levels", "start", 2, 1).funnelDay, firstDay);
  VFunnelLog("levels", "start", 3, 1).Send();
  VFunnelLog("levels", "start", 3, 1).Send();
  Log::SetVerbose(false);
  // The whole output is compared, so a further complaint fails the test as surely as a missing
  // one.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: Dwh Log invalid logic : Funnel levels not created in order in this device instance\n"
            "error: Dwh Log invalid logic : This device already joined the funnel levels of the priority 3\n");
}

TEST_F(AnalyticsLogs, WhatTheServicesToldIsKeptForARunInWhichTheyFail) {
  // Each value tests one conversion: the text "TRUE" becomes true, "maybe" becomes false, the
  // number 0.5 becomes the text "0.5" and null becomes an empty text.
  Vendor<platform::IAttribution>::Get<SandboxAttribution>().conversionData =
      R"({"media_source": "net", "is_first_launch": "TRUE", "is_retargeting": "maybe", "orig_cost": 0.5, "af_ad": null})";
  VarnokSDKInit::AddAppsflyer();
  driver.Wait(1);
  EXPECT_TRUE(VarnokFirebase::IsInitialize());
  EXPECT_EQ(Vendor<platform::IAppAnalytics>::Get<SandboxAppAnalytics>().userId, VDeviceInfoRepo::DeviceId());
  const VPropertyLog before;
  // Without this check the comparisons after the restart could hold between empty values.
  EXPECT_FALSE(before.firebaseToken.empty() || before.advertisingId.empty() || before.appsflyerId.empty());

  // The services start failing only as the second run begins, so the first has already had their
  // answers.
  driver.Options().beforeStart = [] {
    Vendor<platform::IAdvertisingId>::Get<SandboxAdvertisingId>().failing = true;
    Vendor<platform::IAppAnalytics>::Get<SandboxAppAnalytics>().available = false;
    Vendor<platform::IAttribution>::Get<SandboxAttribution>().conversionData = "[not an object";
  };
  driver.Restart();
  VarnokSDKInit::AddAppsflyer();
  driver.Wait(1);
  const VPropertyLog after;
  // Firebase did fail in this run, so the token compared next can only be the one kept from the
  // run before.
  EXPECT_FALSE(VarnokFirebase::IsInitialize());
  EXPECT_EQ(after.firebaseToken, before.firebaseToken);
  EXPECT_EQ(after.advertisingId, before.advertisingId);
  EXPECT_EQ(std::tie(after.appsflyerMediaSource, after.appsflyerOrigCost, after.appsflyerAfAD,
                     after.appsflyerIsFirstLaunch, after.appsflyerIsRetargeting),
            std::tuple("net", "0.5", "", true, false));
}

}  // namespace
}  // namespace varnok
