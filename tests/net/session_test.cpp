/*
 * Runs the whole game against a test server and checks the life of a session: login, reconnecting,
 * pauses, replaced records, gated messages and malformed input. The server keeps what it heard, so
 * most checks read the messages the game sent, beside the local Record() and the account stored on
 * the server. Network work finishes at its own pace, hence the waits: Await and AwaitHeard for
 * something that should happen, RoundTrip before checking that nothing more did. A server can be
 * destroyed and created again within a test, and it knows the old accounts only if both were given
 * the same accounts file.
 */
#include <gmock/gmock.h>

#include "board/data/level_file.h"
#include "board/sources/level_sources.h"
#include "drive/board.h"
#include "drive/bot.h"
#include "engine/core/scenes.h"
#include "engine/device/key_value_store.h"
#include "engine/device/reachability.h"
#include "net/account/account_messages.h"
#include "net/levels/level_messages.h"
#include "net/session/future.h"
#include "net/session/message_codec.h"
#include "net/session/session_messages.h"
#include "platform/files.h"
#include "player/database.h"
#include "sdk/core/data_pool.h"
#include "support/levels.h"
#include "support/link_fixture.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using ThreadedLink = LinkTest;

TEST_F(ThreadedLink, ANewPlayerGetsAnAccountAndKeepsIt) {
  StartAndLogIn();
  const Json login = Heard("cs_login").at(0);
  // Code 0 and an empty token mark a player without an account. The sequence is copied from the
  // message itself, so its value is left open.
  EXPECT_EQ(login, Json({{"_id", nullptr},
                         {"ts", 0},
                         {"r", 0},
                         {"code", 0},
                         {"token", ""},
                         {"device_id", Record().userInfo.device_id},
                         {"sequence", login["sequence"]}}));
  const UserInfo user = Record().userInfo;
  EXPECT_EQ(StoredOnServer()["userInfo"]["code"], user.code);
  // The server's account listing must not give the token away.
  EXPECT_THAT(DumpJson(server->Command("accounts")), Not(HasSubstr(user.token)));

  driver->Restart();
  AwaitLogin();
  // The stored token brings back the same account, so no second one is made.
  EXPECT_EQ(Heard("cs_login").at(1)["token"], user.token);
  EXPECT_EQ(server->Command("accounts").size(), 1);
}

TEST_F(ThreadedLink, ProgressMadeWhileTheServerIsDownArrivesWhenItIsBack) {
  const TemporaryFolder folder;
  std::vector<std::string> arguments = {"--accounts", folder.Path() / "accounts.json"};
  StartAndLogIn(arguments);
  // The port is known only once the first server runs. Passing it to the next one puts that server
  // where the game is still trying to connect.
  arguments.insert(arguments.end(), {"--port", std::to_string(server->Port())});

  server.reset();
  // The level must change after the loss is noticed, or the update could still go out over the old
  // connection.
  Await([] { return !NetLink::SessionActive(); });
  Database::SetLevel(17);
  server.emplace(arguments);
  Await([&] { return StoredOnServer()["gameData"]["level"] == 17; });
}

TEST_F(ThreadedLink, ALevelPlaysTheSameWhileTheServerIsKilledAndRestarted) {
  // Plays level 2 from a server file to the win and returns the board after each move. The hook
  // runs before the board is recorded, so its move number is the count so far plus one, and
  // anything the hook disturbs shows up in that move's board.
  const auto play = [&](const std::function<void(int)>& afterMove) {
    const auto level = ParseLevel(Flower("0: {stack: R2}", "target: 60"), "from the server");
    platform::Files::Replace(ServerLevelFiles::Folder() / ServerLevelFiles::Name(2), ServerLevelFiles::Encode(*level));
    GoToLevel(*driver, 2);
    std::vector<Json> boards;
    const Outcome outcome = Autoplay(*driver, {.afterMove = [&] {
      afterMove(static_cast<int>(boards.size()) + 1);
      boards.push_back(DescribeLevel());
    }});
    EXPECT_TRUE(outcome.won);
    return boards;
  };
  Start();
  const std::vector<Json> undisturbed = play([](int) {});
  // The server is away from move 1 to move 3, so a fourth move is needed to have play after its
  // return.
  ASSERT_GT(undisturbed.size(), 3);

  const TemporaryFolder folder;
  std::vector<std::string> arguments = {"--accounts", folder.Path() / "accounts.json"};
  StartAndLogIn(arguments);
  arguments.insert(arguments.end(), {"--port", std::to_string(server->Port())});
  const int code = Record().userInfo.code;
  const auto killAndRestart = [&](int moves) {
    if (moves == 1) server.reset();
    if (moves != 3) return;
    Await([] { return !NetLink::SessionActive(); });
    server.emplace(arguments);
    // The new server has heard nothing yet, so the first login it reports is the reconnection,
    // which must carry the old account's code.
    EXPECT_EQ(AwaitHeard("cs_login")["code"], code);
    AwaitLogin();
  };
  EXPECT_EQ(play(killAndRestart), undisturbed);
  Await([&] { return StoredOnServer()["gameData"]["level"] == 3; });
}

TEST_F(ThreadedLink, ConnectsOnceTheDeviceIsOnline) {
  options.beforeStart = [] { Reachability::SetUnplugged(true); };
  // Serve is called by hand because StartAndLogIn would wait for a login that cannot come while
  // the device is unplugged.
  server.emplace().Serve(options);
  Start().Wait(10);
  EXPECT_EQ(server->Command("connections"), 0);
  Reachability::SetUnplugged(false);
  AwaitLogin();
}

TEST_F(ThreadedLink, AnswersTheTransportsPingsAndSendsItsOwn) {
  StartAndLogIn({"--ping-interval", "1000"});
  // The condition is never true, so this simply runs the game for three real seconds while the
  // server sends its pings.
  AwaitInRealTime(
      *driver, [] { return false; }, 3);
  AwaitHeard("v_ping");
  // A second session start would mean that the connection had been dropped and rebuilt.
  EXPECT_EQ(Heard("v_cs_init_session").size(), 1);
}

TEST_F(ThreadedLink, TheServersRecordReplacesOursAndRestartsAtHome) {
  StartAndLogIn();
  Json record = ToJson(Record());
  record["sequence"] = 400;
  record["gameData"]["level"] = 2;
  record["userInfo"]["displayName"] = "Elsewhere";
  record["deviceInfo"]["deviceModel"] = "Another phone";
  bool reloaded = false;
  // Subscribed before the record is sent, so that the reload it causes cannot be missed.
  Scenes::OnLoaded.Subscribe(Owner::App(), [&](const std::string& scene) { reloaded = scene == "Home"; });

  DeliverAndAwaitRelogin("sc_update_all_data", {{"clientData", record}});
  driver->Settle();
  EXPECT_TRUE(reloaded);
  EXPECT_GE(Heard("cs_login").back()["sequence"], 400);
  // The connection from before the new login has to close, not linger beside the new one.
  Await([&] { return server->Command("connections") == 1; });

  // A crash gives the game no chance to save on the way out, so the new record must already be on
  // disk. The device's own description is not taken from the server.
  driver->CrashAndRestart();
  EXPECT_EQ(Database::Level(), 2);
  EXPECT_EQ(Record().userInfo.displayName, "Elsewhere");
  EXPECT_NE(Record().deviceInfo.deviceModel, "Another phone");
}

TEST_F(ThreadedLink, OnlyAFirstBindingAndTheServersGameDataChangeTheRecord) {
  StartAndLogIn();
  const UserInfo user = Record().userInfo;
  const int sequence = Record().sequence;
  // Neither a failed login nor a binding reported as BOUND may touch the user info or raise the
  // sequence.
  Deliver("sc_login", {{"login_status", 1}, {"error_message", "bad"}});
  Deliver("sc_bind_data_rsp", {{"bind_type", "facebook"}, {"bind_id", "1"}, {"bind_status", "BOUND"}});
  EXPECT_EQ(ToJson(Record().userInfo), ToJson(user));
  EXPECT_EQ(Record().sequence, sequence);

  DeliverAndAwaitRelogin(
      "sc_bind_data_rsp",
      {{"bind_type", "facebook"}, {"bind_id", "12345"}, {"bind_data", "not a binding"}, {"bind_status", "first_time"}});
  // The binding is kept as it came even though bind_data cannot be read, and fb_id then stays
  // empty. The change counts as one step of the sequence.
  EXPECT_EQ(Record().userInfo.bind_id, "12345");
  EXPECT_EQ(Record().userInfo.bind_data, "not a binding");
  EXPECT_EQ(Record().userInfo.fb_id, "");
  EXPECT_EQ(Heard("cs_login").back()["sequence"], sequence + 1);

  Json gameData = ToJson(Record().gameData);
  gameData["level"] = 6;
  DeliverAndAwaitRelogin("sc_update_game_data", {{"sequence", 40}, {"gameData", gameData}});
  // Game data brings its own sequence, which is taken over as it is, while the account and its
  // binding stay.
  EXPECT_EQ(Heard("cs_login").back()["sequence"], 40);
  EXPECT_EQ(Database::Level(), 6);
  EXPECT_EQ(Record().userInfo.code, user.code);
  EXPECT_EQ(Record().userInfo.bind_id, "12345");
}

TEST_F(ThreadedLink, AChangeOfServerForgetsTheAccount) {
  StartAndLogIn();
  const int code = Record().userInfo.code;
  DeliverAndAwaitRelogin("sc_change_server", {{"server_ip", "10.0.0.1"}, {"server_tcp_port", 1}, {"server_name", "b"}});
  EXPECT_EQ(Heard("cs_login").back()["code"], 0);
  // The test server still answers after the change and gives the next free code, so code + 1 shows
  // a fresh account.
  Await([&] { return Record().userInfo.code == code + 1; });
  EXPECT_EQ(varnok::VDataPool::Instance().GetOrDefault<std::string>("server_account_id", ""), std::to_string(code + 1));
  // Compared as text, so the order of the fields counts too; the UDP port missing from the message
  // is stored as 0.
  EXPECT_EQ(KeyValueStore::Get("key_server_info"),
            R"({"server_ip":"10.0.0.1","server_tcp_port":1,"server_udp_port":0,"server_name":"b"})");
}

TEST_F(ThreadedLink, GatedMessagesWaitForTheLoginAndKeepTheirOrder) {
  StartAndLogIn();
  // With a token the server does not accept, its own answer cannot open the gate, which leaves the
  // test to send the deciding sc_login.
  Record().userInfo.token = "forged";
  UserDataManager::Instance().SaveDataToLocal(true);
  driver->Restart();
  CsLevelError::Report(1);
  AwaitHeard("cs_login", 2);
  CsLevelError::Report(2);
  CsLevelError::Report(3);
  // A login_status of 0 is not enough: with update_status 2 the reports still wait.
  Deliver("sc_login", {{"login_status", 0}, {"update_status", 2}});
  EXPECT_TRUE(Heard("cs_level_error").empty());

  Send("sc_login", {{"login_status", 0}, {"update_status", 0}});
  // Reports 2 and 3 were made after the login went out and arrive in that order. Report 1 was made
  // before it and is not among them.
  EXPECT_EQ(AwaitHeard("cs_level_error", 2)["level"], 3);
  EXPECT_EQ(Heard("cs_level_error")[0]["level"], 2);
}

TEST_F(ThreadedLink, AcknowledgesAsAskedAndResolvesFutures) {
  StartAndLogIn();
  // The two messages are refused alike and differ in r: with 1 the receipt is confirmed all the
  // same, with 2 no confirmation comes.
  for (const int when : {1, 2}) Send("sc_update_game_data", {{"_id", fmt::format("refused {}", when)}, {"r", when}});
  int answers = 0;
  VPing().Send(Acknowledge::Processed)->AddActionOnResponse({Owner::App(), [&](const CSSCResponse&) { ++answers; }});
  Await([&] { return answers == 1; });
  RoundTrip();
  EXPECT_THAT(DumpJson(Heard("cs_sc_response")), AllOf(HasSubstr("refused 1"), Not(HasSubstr("refused 2"))));
}

TEST_F(ThreadedLink, OnlyALongPauseRebuildsTheSessionAndAClosedOneStaysClosed) {
  StartAndLogIn();
  // The limit lies at 119 seconds: a pause 100 ms shorter keeps the session id, one of exactly
  // that length gets a new one.
  for (const auto& [away, kept] : {std::pair{118900ms, true}, {119000ms, false}}) {
    const std::string id = NetLink::GetSessionId();
    // The game may have stopped its clock, which would hold up the connection.
    Time::SetScale(0);
    driver->Pause();
    Calendar::Skip(away);
    driver->Resume();
    // A kept session leaves the clock stopped, so the test starts it again. After a rebuild the
    // game has to do that itself, which the last check of the loop shows.
    if (kept) Time::SetScale(1);
    AwaitLogin();
    EXPECT_EQ(NetLink::GetSessionId() == id, kept);
    EXPECT_EQ(Time::Scale(), 1);
  }
  Send("v_sc_close_session");
  Await([] { return !NetLink::SessionActive(); });
  // Waits in real time for a reconnection that must not come.
  EXPECT_FALSE(AwaitInRealTime(*driver, &NetLink::SessionActive, 1.5));
}

TEST_F(ThreadedLink, MalformedFramesAndFieldsLoseNothing) {
  StartAndLogIn();
  // Gives the record a value that a reset or a partly applied message would lose.
  Database::SetLevel(9);
  const std::string before = ToJsonText(Record());

  // A whole frame is 42 followed by an array of event name and payload. These break that form at
  // different points, and the last ones are well formed but lack parts of the data they announce.
  for (const std::string text :
       {"", "9", "4", "42", "42[", "42{}", "42[]", "42[7]", "42[\"nobody\",{}]", "42/x,[\"v_pong\"]", "45", "0{",
        "42[\"sc_update_all_data\",{\"clientData\":{\"sequence\":1}}]",
        "42[\"sc_update_all_data\",{\"clientData\":{\"gameData\":{}}}]", "42[\"sc_new_account\",{}]"}) {
    server->Command("frame", {{"text", text}});
  }
  // Walks the registered server messages, so a newly added type is covered without a change here.
  for (const auto& [event, type] : VClientManager::Instance().GetSCClasses()) {
    for (const char* payload : {"", ",null", ",7", ",[]", R"(,{"r":[]})"}) {
      server->Command("frame", {{"text", fmt::format(R"(42["{}"{}])", event, payload)}});
    }
    // Reading an empty object gives a message with default values, and writing it out yields its
    // field names. Each field is then sent alone with a nested array as its value.
    const Json sample = WriteMessage(*VClientManager::Instance().Read(event, Json::object()));
    for (const auto& field : sample.items()) Send(event, {{field.key(), Json::array({Json::array()})}});
  }
  // The comparison means something only once the game has worked through the frames sent above.
  RoundTrip();
  EXPECT_EQ(ToJsonText(Record()), before);
  EXPECT_EQ(Heard("v_cs_init_session").size(), 1);
}

using MessageLog = SceneTest;

TEST_F(MessageLog, HidesSecretsAtAnyDepth) {
  CsUpdateData update;
  // The secrets sit two levels down, inside clientData and userInfo, while the display name must
  // stay readable.
  update.clientData.userInfo = {.token = "s3cret", .password = "s3cret", .displayName = "Ada"};
  EXPECT_THAT(LogUtil::Describe(update), AllOf(HasSubstr("Ada"), HasSubstr("CsUpdateData"), Not(HasSubstr("s3cret"))));
}

}  // namespace
}  // namespace zantrix
