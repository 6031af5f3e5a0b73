/*
 * Drives the game against a test server and checks how it handles pop-up notices, translations,
 * scheduled notifications, configuration and rating. Messages go to the game through the fixture's
 * Deliver or Send, and the results are read from the widgets on screen, from the device and vendor
 * records, or from what the server heard back. Widgets are found by their text, which is how a
 * translation is told from its original.
 */
#include <gmock/gmock.h>

#include "drive/gestures.h"
#include "drive/widgets.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/device/vendor.h"
#include "sandbox/sandbox_notifications.h"
#include "sdk/core/data_pool.h"
#include "support/link_fixture.h"
#include "translate/translate_group.h"
#include "translate/translate_messages.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

class ThreadedNotices : public LinkTest {
 protected:
  void Notify(const char* type, const char* content, const Json& action = nullptr) {
    Deliver("sc_popup_data", {{"type", type}, {"title", "News"}, {"content", content}, {"action", action}});
    driver->Wait(0.5f);
  }

  // Builds what a finished translation looks like in these tests, the language code in brackets
  // before the text: with the code en, News becomes [en] News.
  static std::string Translated(std::string_view text) {
    return fmt::format("[{}] {}", Device::Facts().language.code, text);
  }
};

TEST_F(ThreadedNotices, ShowTheirButtonsAndRunTheirAction) {
  StartAndLogIn();
  Notify("ok_cancel", "A new season", {{"actionType", "open_url"}, {"data", "https://example.org/news"}});
  // An unknown type drops the notice together with its action; had the action run, QuitRequested
  // would be true below.
  Notify("UNHEARD_OF", "Ignored", {{"actionType", "QUIT_APP"}});
  EXPECT_TRUE(FindWidget("Cancel"));
  Tap(*driver, "OK");
  EXPECT_FALSE(FindWidget("A new season") || Engine::QuitRequested());
  EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/news"));

  Notify("OK_ONLY_CANNOT_CLOSE", "Down for repairs", {{"actionType", "QUIT_APP"}});
  EXPECT_FALSE(FindWidget("Cancel"));
  Tap(*driver, "OK");
  // OK runs the action but leaves this pop-up standing, unlike the ok_cancel one above.
  EXPECT_TRUE(FindWidget("Down for repairs") && Engine::QuitRequested());
  EXPECT_EQ(Device::OpenedLinks().size(), 1);
}

TEST_F(ThreadedNotices, AreTranslatedOnceAndNeverShowAnEarlierTranslation) {
  StartAndLogIn();
  Notify("OK_ONLY_CAN_CLOSE", "<color=#FF0000>Big</color> news");
  Tap(*driver, "Translate");
  Await([] { return FindWidget(Translated("Big news")) && FindWidget(Translated("News")); });
  Tap(*driver, "Translate");
  EXPECT_FALSE(FindWidget(Translated("Big news")));
  Tap(*driver, "Translate");
  EXPECT_TRUE(FindWidget(Translated("Big news")));

  Notify("OK_ONLY_CAN_CLOSE", "");
  Tap(*driver, "Translate");
  // An empty body has no translation of its own, and the one remembered from the last notice must
  // not stand in for it.
  EXPECT_FALSE(FindWidget(Translated("Big news")));
  RoundTrip();
  // One request is for the body, stripped of its color tags, and one for the title. The later taps
  // and the second notice's equal title need no more.
  EXPECT_EQ(Heard("cs_translate_req").size(), 2);
}

TEST_F(ThreadedNotices, TranslatingFromCodeAsksOnlyForWhatIsNotKnown) {
  StartAndLogIn();
  Notify("OK_ONLY_CAN_CLOSE", "Big news");
  Scenes::Find<GoogleClientTranslateGroup>()->Translate();
  Await([] { return FindWidget(Translated("Big news")) && FindWidget(Translated("News")); });
  Tap(*driver, "Translate");
  Scenes::Find<GoogleClientTranslateGroup>()->Translate();
  EXPECT_TRUE(FindWidget(Translated("Big news")));
  RoundTrip();
  EXPECT_EQ(Heard("cs_translate_req").size(), 2);
}

TEST_F(ThreadedNotices, TheServerHasTextsTranslatedOnTheWeb) {
  StartAndLogIn();
  // Put unescaped into a web query, the & and # would cut the text short and the &q= would add a
  // second parameter, so both strings must come back whole.
  Send("sc_translate_req", {{"request_uuid", "u"}, {"text", "Tom & Jerry #1 ü"}, {"target_language", "de&q=x"}});
  const Json answer = AwaitHeard("cs_translate_rsp");
  EXPECT_EQ(answer["text_translated"], "[de&q=x] Tom & Jerry #1 ü");
  EXPECT_EQ(answer["source_language"], "en");

  // The segments with five entries are joined and the one with four is passed over, which gives
  // ab. The reply names no language, so auto turns into unknown.
  const auto parsed =
      CSTranslateRsp::FromWebReply({.source_language = "auto"}, R"([[["a",0,0,0,0],["-",0,0,0],["b",0,0,0,0]]])");
  EXPECT_EQ(parsed.text_translated, "ab");
  EXPECT_EQ(parsed.source_language, "unknown");
}

TEST_F(ThreadedNotices, NotificationsAreScheduledAndCancelled) {
  options.config = {"auto_push_notification=true"};
  StartAndLogIn();
  const auto& scheduled = Vendor<platform::INotifications>::Get<SandboxNotifications>().scheduled;
  ASSERT_FALSE(scheduled.empty());
  EXPECT_EQ((scheduled[0].fireTime + Calendar::UtcOffset()).time_since_epoch() % 24h, 19h);

  Deliver("sc_deleve_all_push_schedule");
  const Calendar::Instant before = Calendar::Now();
  Deliver("sc_push_schedule",
          {{"push_schedules", {{{"push_seconds_from_now", 3600}, {"body", "Hello"}}, {{"title", "Empty"}}}}});
  // The earlier entries were cancelled, and the new one without a body is not scheduled.
  ASSERT_EQ(scheduled.size(), 1);
  EXPECT_TRUE(scheduled[0].fireTime >= before + 1h && scheduled[0].fireTime <= Calendar::Now() + 1h);
}

TEST_F(ThreadedNotices, TheServerReadsTheConfigurationAndSetsTheRating) {
  // Of two entries with one name the later wins, values are sent as text, and c, marked abTesting,
  // is left out.
  server.emplace().Configure(ParseJson(R"({"configs": [{"name": "a", "Value": 1}, {"name": "b", "Value": "x"},
      {"name": "a", "Value": 2}, {"name": "c", "Value": 3, "abTesting": true}]})"));
  StartAndLogIn();
  AwaitHeard("cs_check_ab_levels");
  Deliver("sc_elo_info", {{"elo", 1200}});
  Send("sc_get_remote_config");
  EXPECT_EQ(AwaitHeard("cs_remote_config_rsp")["remote_configs"], Json({{"a", "2"}, {"b", "x"}}));
  EXPECT_EQ(varnok::VDataPool::Instance().GetOrDefault("v_elo_to_server", 0), 1200);
}

}  // namespace
}  // namespace zantrix
