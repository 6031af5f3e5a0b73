/*
 * Talks to the development server over HTTP as the game would, and checks its replies for good,
 * malformed and deliberately failed requests. Each test starts a server of its own, so logged
 * requests and changed behaviour do not carry over.
 */
#include <gtest/gtest.h>

#include "drive/temporary_folder.h"
#include "engine/device/http.h"
#include "platform/files.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

WebResponse Post(const std::string& url, const Json& body) {
  return Http::Send({.method = "POST", .url = url, .headers = {{"Game-Id", "test"}}, .body = body.dump()});
}

TEST(DevelopmentServer, TheGatewayAnswersWithItsFileAsItIsNow) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "config.json";
  const TestServer server({"--config", file.string()});
  const std::string gateway = server.Url() + "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

  // The file does not exist yet. The same running server must then serve the text written below,
  // so it cannot have read the file only at its start.
  EXPECT_EQ(Post(gateway, {}).status, 500);
  platform::Files::Replace(file, R"({"runningAbTesting":"edited"})");
  EXPECT_EQ(Post(gateway, {}).body, R"({"runningAbTesting":"edited"})");
  // Sent without the `Game-Id` header that `Post` adds.
  EXPECT_EQ(Http::Send({.method = "POST", .url = gateway, .body = "{}"}).status, 400);
}

TEST(DevelopmentServer, TakesWellFormedLogsAndNamesTheOthers) {
  TestServer server;
  const Json log = {{"event", "v_test"}, {"data", "{}"}};

  EXPECT_EQ(Post(server.Url() + "/event-log-v2", log).body, "Request processed successfully.");
  EXPECT_EQ(Post(server.Url() + "/event-log-v2", {{"event", "v_test"}}).status, 400);
  // A batch is an array of strings, each holding the JSON text of one log. The unreadable one is
  // handed back in `errors` while the other still counts.
  const Json reply = ParseJson(Post(server.Url() + "/batch/event-log-v2", Json::array({log.dump(), "broken"})).body);
  EXPECT_EQ(reply["successCount"], 1);
  EXPECT_EQ(reply["errors"].at(0)["data"], "broken");

  server.Behave(TestServer::Behaviour::error, "/batch");
  EXPECT_EQ(Post(server.Url() + "/batch/event-log-v2", Json::array()).status, 500);
  EXPECT_EQ(Http::Send({.url = server.Url() + "/probe"}).status, 200);
  // The batch that was made to fail is recorded as well, next to the earlier one; the probe has
  // another path.
  EXPECT_EQ(server.Received("/batch").size(), 2u);
}

}  // namespace
}  // namespace zantrix
