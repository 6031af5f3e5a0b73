#include <numeric>
#include <thread>

#include "platform/disk_faults.h"
#include "sdk/ads/mediation/banner_log_statistic.h"
#include "sdk/analytics/held_service.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/play_logs.h"
#include "sdk/analytics/statforge.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/varnok_main.h"
#include "support/analytics.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace varnok {
namespace {

using namespace zantrix;
using namespace std::chrono_literals;
using Behaviour = TestServer::Behaviour;

constexpr auto kBatchPath = "/batch/event-log-v2";
constexpr auto kProperty = "v_sdk_property_data";

std::string KeysOf(const Json& object) {
  std::string keys;
  for (const auto& item : object.items()) keys += (keys.empty() ? "" : " ") + item.key();
  return keys;
}

class ThreadedAnalytics : public GameTest {
 protected:
  void SetUp() override {
    options.firstScene = "";
    server.Serve(options);
  }

  /// Hurries the flushes until `condition` holds.
  bool Await(const std::function<bool()>& condition) {
    return AwaitInRealTime(*driver, [&] {
      driver->Wait(2);
      return condition();
    });
  }

  /// The wrappers of one event that have reached the server, singly or in batches.
  std::vector<Json> Arrived(std::string_view event) {
    std::vector<Json> wrappers;
    for (const auto& request : server.Received("/event-log-v2")) wrappers.push_back(Json::parse(request.body));
    for (const auto& request : server.Received(kBatchPath)) {
      for (const Json& text : Json::parse(request.body)) wrappers.push_back(Json::parse(text.get<std::string>()));
    }
    std::erase_if(wrappers, [event](const Json& wrapper) { return wrapper.at("event") != event; });
    return wrappers;
  }
  static Json DataOf(const Json& wrapper) { return Json::parse(wrapper.at("data").get<std::string>()); }

  TestServer server;
};

TEST_F(ThreadedAnalytics, ALogArrivesWithExactlyItsFields) {
  Start();
  VDataPool::Instance().Save("server_account_id", 77);
  Statforge::LevelLog(5, 61s, 2, "normal", LevelStatus::Pass);
  ASSERT_TRUE(Await([&] { return !Arrived("v_sdk_level_data").empty(); }));

  const Json wrapper = Arrived("v_sdk_level_data")[0];
  const Json log = DataOf(wrapper);
  EXPECT_EQ(KeysOf(wrapper), "data clientSendTime event packageName platform URL");
  EXPECT_EQ(wrapper.at("URL"), server.Url() + "/event-log-v2");
  EXPECT_EQ(wrapper.at("clientSendTime"), log.at("clientCreateDate"));
  EXPECT_EQ(server.Received(kBatchPath)[0].headers.at("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(KeysOf(log),
            "uuid appVersion$ abTestingValue$ abTestingVariable$ accountId$$ installVersion$ installDay$ retentionDay$ "
            "deviceId gameId gameName platform level sdkVersion clientCreateDate inAppCount adCount apiId "
            "firebaseToken advertisingId serverAccountId elo deviceOs deviceName deviceModel screenWidth screenHeight "
            "screenDpi deviceGpu deviceCpu language appsflyerId appsflyerAdgroupID appsflyerOrigCost "
            "appsflyerAfCostCurrency appsflyerIsFirstLaunch appsflyerCampaignID appsflyerAfCid appsflyerMediaSource "
            "appsflyerAdvertisingID appsflyerAfStatus appsflyerCostCentsUsd appsflyerAfCostValue appsflyerAfCostModel "
            "appsflyerAfAD appsflyerIsRetargeting appsflyerAdgroup "
            "currentLevel$ difficulty$ status$ duration wave failCount playCount");
  const Json expected = {{"gameName", "zantrix"},        {"platform", "android"}, {"level", 5},   {"apiId", 0},
                         {"serverAccountId", "77"},      {"screenWidth", 540},    {"status$", 1}, {"wave", 2},
                         {"abTestingVariable$", nullptr}};
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(log.at(key), value) << key;
}

TEST_F(ThreadedAnalytics, ABatchThatAFaultyServerHeldArrivesAfterTheNextStart) {
  Start();
  for (const Behaviour fault : {Behaviour::hang, Behaviour::garbage, Behaviour::error, Behaviour::drop}) {
    SCOPED_TRACE(EnumName(fault));
    server.Behave(fault);
    driver->Restart();
    const std::size_t earlier = Arrived(kProperty).size();
    Statforge::PropertyLog(1, "fault", std::string(EnumName(fault)), 0);
    ASSERT_TRUE(Await([&] { return Arrived(kProperty).size() > earlier; }));

    const auto quitBegan = std::chrono::steady_clock::now();
    std::size_t tried = 0;
    driver->Options().beforeStart = [&] {
      EXPECT_LT(std::chrono::steady_clock::now() - quitBegan, 1s);
      tried = Arrived(kProperty).size();
      server.Behave(Behaviour::normal);
    };
    driver->Restart();
    driver->Options().beforeStart = {};
    ASSERT_TRUE(Await([&] { return Arrived(kProperty).size() > tried; }));
    EXPECT_EQ(DataOf(Arrived(kProperty).back()).at("pValue$"), EnumName(fault));
  }
}

TEST_F(ThreadedAnalytics, WithoutAServerTheLatestLogsWaitAcrossStops) {
  options.application.settings.push_back("analytics.url=http://127.0.0.1:1");
  Start();
  ASSERT_TRUE(Logs(kProperty).empty());
  for (int i = 0; i < 150; ++i) Statforge::PropertyLog(i, "name", "value", 0);
  // A stop takes nothing from the queue.
  driver->Pause();
  EXPECT_EQ(LogSendService::Instance().Waiting().size(), 101u);
  driver->Resume();
  EXPECT_EQ(LogSendService::Instance().Waiting().size(), 101u);
  driver->Pause();
  MessageBatch late;
  late.push_back(std::make_shared<VPropertyLog>("after", "the stop", 0, 0));
  LogSendService::Instance().Enqueue(late.Wrap());

  server.Serve(driver->Options());
  driver->Restart();
  ASSERT_TRUE(Await([&] { return LogSendService::Instance().Kept() == 0; }));
  bool lateArrived = false;
  std::vector<int> levels;
  for (const Json& wrapper : Arrived(kProperty)) {
    const Json log = DataOf(wrapper);
    if (log.at("pName$") == "after") {
      EXPECT_FALSE(std::exchange(lateArrived, true));
    } else {
      levels.push_back(log.at("currentLevel"));
    }
  }
  EXPECT_TRUE(lateArrived);
  // The bound dropped the oldest, to make room for these and for what each stop logged; none arrived twice.
  std::ranges::sort(levels);
  ASSERT_GE(levels.size(), 90u);
  std::vector<int> latest(levels.size());
  std::iota(latest.begin(), latest.end(), 150 - static_cast<int>(levels.size()));
  EXPECT_EQ(levels, latest);
}

// Every frame that queues a log leaves it in the data folder, and the log leaves that only once it has been delivered:
// a kill loses none, and a kill after the next start has sent them sends none again.
TEST_F(ThreadedAnalytics, AKillWithNoStopNeitherLosesALogNorSendsItTwice) {
  options.application.settings.push_back("analytics.url=http://127.0.0.1:1");
  Start();
  for (int i = 0; i < 3; ++i) Statforge::PropertyLog(i, "killed", "before a stop", 0);
  driver->Step(1);
  server.Serve(driver->Options());
  driver->CrashAndRestart();
  ASSERT_TRUE(Await([&] { return Arrived(kProperty).size() >= 3 && LogSendService::Instance().Kept() == 0; }));
  driver->CrashAndRestart();
  driver->Wait(40);
  std::vector<int> levels;
  for (const Json& wrapper : Arrived(kProperty)) levels.push_back(DataOf(wrapper).at("currentLevel"));
  EXPECT_THAT(levels, testing::UnorderedElementsAre(0, 1, 2));
}

// A phone kills a stopped game without a word, and the stop's file still holds what was waiting then: had it been
// posted during the stop, the next start would post it again.
TEST_F(ThreadedAnalytics, NothingIsPostedDuringAStopSoThatAKillThenSendsNothingTwice) {
  Start();
  Statforge::PropertyLog(0, "flushed", "before", 0);
  // Just after a flush, so that the next is 15 s of the game's time away.
  ASSERT_TRUE(Await([&] { return !Arrived(kProperty).empty(); }));
  for (int i = 1; i <= 3; ++i) Statforge::PropertyLog(i, "stopped", "then killed", 0);
  driver->Step(1);
  driver->Pause();
  // The flush's period may come round while the game is stopped.
  LogSendService::Instance().FlushQueue();
  driver->CrashAndRestart();
  ASSERT_TRUE(Await([&] { return Arrived(kProperty).size() >= 4 && LogSendService::Instance().Kept() == 0; }));
  driver->Wait(40);
  std::vector<int> levels;
  for (const Json& wrapper : Arrived(kProperty)) levels.push_back(DataOf(wrapper).at("currentLevel"));
  EXPECT_THAT(levels, testing::UnorderedElementsAre(0, 1, 2, 3));
}

// A full disk leaves the journal short of a log that was queued and of the delivery of one queued before. Once the
// disk has room, the next log writes the journal whole, so that a kill then neither loses that log nor posts the
// delivered ones again.
TEST_F(ThreadedAnalytics, AJournalThatAFullDiskCutShortIsWrittenWholeOnceThereIsRoom) {
  Start();
  // The flush that the start makes at once is over, and the next is 15 s of the game's time away.
  AwaitInRealTime(
      *driver, [] { return false; }, 0.5);
  Statforge::PropertyLog(0, "queued", "before the disk fills", 0);
  testing::internal::CaptureStderr();
  platform::DiskFaults::SetFull(true);
  Statforge::PropertyLog(1, "queued", "on a full disk", 0);
  LogSendService::Instance().FlushQueue();
  platform::DiskFaults::SetFull(false);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot keep the waiting analytics logs"));
  Statforge::PropertyLog(2, "queued", "once there is room", 0);

  driver->CrashAndRestart();
  ASSERT_TRUE(Await([&] { return Arrived(kProperty).size() >= 3 && LogSendService::Instance().Kept() == 0; }));
  driver->Wait(40);
  std::vector<int> levels;
  for (const Json& wrapper : Arrived(kProperty)) levels.push_back(DataOf(wrapper).at("currentLevel"));
  EXPECT_THAT(levels, testing::UnorderedElementsAre(0, 1, 2));
}

/// The game's analytics go to a service whose answers a test can hold.
class HeldAnalytics : public GameTest {
 protected:
  void SetUp() override {
    options.firstScene = "";
    options.application.settings.push_back("analytics.url=" + service.Url());
  }

  /// The level of each property log that has reached the service.
  std::vector<int> ArrivedLevels() {
    std::vector<int> levels;
    for (const std::string& body : service.Bodies()) {
      const Json posted = Json::parse(body);
      for (const Json& item : posted.is_array() ? posted : Json::array({posted.dump()})) {
        const Json wrapper = Json::parse(item.get<std::string>());
        if (wrapper.at("event") == kProperty) {
          levels.push_back(Json::parse(wrapper.at("data").get<std::string>()).at("currentLevel"));
        }
      }
    }
    return levels;
  }

  HeldService service;
};

// The stop keeps a batch that is on its way; once the service has it, it leaves the disk though the game is stopped,
// so that a kill in the stop does not post it again at the next start.
TEST_F(HeldAnalytics, ABatchDeliveredDuringAStopIsPostedOnceThoughTheGameIsKilledThen) {
  Start();
  // The flush that the start makes at once is over, and the next is 15 s of the game's time away.
  AwaitInRealTime(
      *driver, [] { return false; }, 0.5);
  service.HoldNext();
  for (int i = 0; i < 3; ++i) Statforge::PropertyLog(i, "posted", "as the game stops", 0);
  std::thread flush([] { LogSendService::Instance().FlushQueue(); });
  const bool held = service.AwaitHeld();
  if (held) driver->Pause();
  service.LetGo();
  flush.join();
  ASSERT_TRUE(held);
  EXPECT_THAT(ArrivedLevels(), testing::ElementsAre(0, 1, 2));

  driver->CrashAndRestart();
  AwaitInRealTime(
      *driver,
      [&] {
        driver->Wait(2);
        return false;
      },
      1);
  EXPECT_THAT(ArrivedLevels(), testing::ElementsAre(0, 1, 2));
}

TEST_F(ThreadedAnalytics, ALogThatTheServiceRejectsIsNotSentAgain) {
  driver.emplace(options);
  LogSendService::Instance().Enqueue(std::make_shared<DataWrapper>("not JSON", 0, "broken"));
  LogSendService::Instance().FlushQueue();
  EXPECT_EQ(Arrived("broken").size(), 1u);
  EXPECT_TRUE(LogSendService::Instance().Waiting().empty());
}

TEST_F(ThreadedAnalytics, EachStopLogsThePlayTimeAndTheStopButNoOtherAction) {
  driver.emplace(options).Wait(10.5f);
  driver->Pause();
  Calendar::Skip(1h);
  driver->Resume();
  driver->Wait(5);
  driver->Restart();
  ASSERT_TRUE(Await([&] { return Arrived("v_sdk_session_data").size() >= 2; }));

  std::set<std::pair<int, int>> times;
  for (const Json& wrapper : Arrived("v_sdk_session_data")) {
    times.emplace(DataOf(wrapper).at("sessionTime"), DataOf(wrapper).at("modeTotalTime"));
  }
  EXPECT_EQ(times, (std::set<std::pair<int, int>>{{10, 10}, {5, 15}}));
  std::vector<std::string> moves;
  for (const Json& wrapper : Arrived("v_sdk_action_data")) {
    const Json log = DataOf(wrapper);
    moves.push_back(log.value("aFrom$", "") + ">" + log.value("aTo$", ""));
  }
  EXPECT_THAT(moves, testing::UnorderedElementsAre("GameStart>GameStop", "GameContinue>GameStop"));
}

TEST_F(ThreadedAnalytics, WhatAStopLogsArrivesOnceThoughTheServiceWasAwayAndTheGameWasKilled) {
  options.application.settings.push_back("analytics.url=http://127.0.0.1:1");
  driver.emplace(options).Wait(10.5f);
  BannerLogStatistic::Instance().Log({"default", "BID", "US", "ironsource", "IronSrc"}, 0.25, 1.5);
  driver->Pause();
  server.Serve(driver->Options());
  driver->CrashAndRestart();

  const auto arrived = [&] {
    return std::array{Arrived("v_sdk_session_data").size(), Arrived("v_sdk_action_data").size(),
                      Arrived("v_sdk_ads_data").size()};
  };
  ASSERT_TRUE(Await([&] { return std::ranges::min(arrived()) > 0; }));
  driver->Wait(40);
  EXPECT_EQ(arrived(), (std::array<std::size_t, 3>{1, 1, 1}));
  EXPECT_EQ(DataOf(Arrived("v_sdk_session_data")[0]).at("sessionTime"), 10);
  EXPECT_EQ(DataOf(Arrived("v_sdk_action_data")[0]).at("aTo$"), "GameStop");
  EXPECT_EQ(DataOf(Arrived("v_sdk_ads_data")[0]).at("adRev"), 0.25);
}

TEST_F(ThreadedAnalytics, RetentionIsLoggedOnTheFirstStartOfADay) {
  const auto days = [&] {
    std::vector<int> days;
    for (const Json& wrapper : Arrived("v_sdk_retention_data")) days.push_back(DataOf(wrapper).at("day"));
    return days;
  };
  Start();
  ASSERT_TRUE(Await([&] { return days().size() == 1; }));
  driver->Restart();
  ASSERT_TRUE(Await(VarnokMain::InitComplete));
  AwaitInRealTime(
      *driver, [] { return false; }, 0.1);
  driver->Restart(72h);
  ASSERT_TRUE(Await([&] { return days().back() != 0; }));
  EXPECT_THAT(days(), testing::ElementsAre(0, 3));
}

}  // namespace
}  // namespace varnok
