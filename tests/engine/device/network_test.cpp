/*
 * Runs HTTP calls against a local test server and checks that they finish in a later frame, that a
 * dead owner is not called back, and that failures come back as responses with a reason.
 * Reachability and the opening of links are tested alongside.
 */
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/reachability.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class ThreadedHttp : public SceneTest {
 protected:
  TestServer server;
  // Built from the server's address, so it must be declared after the server.
  const std::string probe = server.Url() + "/probe";
};

TEST_F(ThreadedHttp, CompletesInALaterFrameAndOnlyForALivingOwner) {
  // Nothing listens there, so a request that took the proxy would fail.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  Node& doomed = Node::Create("Doomed");
  std::vector<std::string> bodies;
  const auto keep = [&](const WebResponse& response) { bodies.push_back(response.body); };
  // Its owner dies before a frame runs. The call still completes, but its body is not delivered,
  // which is why "OK" arrives once below.
  const HttpCall orphan = Http::Start({.url = probe}, {doomed, keep});
  const HttpCall call = Http::Start({.url = probe}, {Owner::App(), keep});
  const HttpCall refused = Http::Start({.url = "http://example.org"});
  doomed.DestroyNow();
  // Even a request that is turned down is not finished before the driver has stepped.
  EXPECT_FALSE(refused.Done());

  ASSERT_TRUE(AwaitInRealTime(driver, [&] { return call.Done() && orphan.Done(); }));
  EXPECT_THAT(bodies, testing::ElementsAre("OK"));
  EXPECT_THAT(refused.Response().error, HasSubstr("loopback"));
}

TEST_F(ThreadedHttp, EveryFailureIsAResponseWithAReason) {
  // This path gives no answer, so the timeout of 50 ms is what ends the request.
  server.Behave(TestServer::Behaviour::hang, "/hang");
  // The probe answers "OK", two bytes against a limit of one. The line break in the last case's
  // header value would otherwise smuggle in a second header.
  const std::pair<WebRequest, std::string> cases[] = {
      {{.url = server.Url() + "/nothing"}, "404"},
      {{.url = probe, .maxBytes = 1}, "longer than"},
      {{.url = server.Url() + "/hang", .timeout = 50ms}, "timed out"},
      {{.url = "ftp://127.0.0.1/"}, "not supported"},
      {{.url = "127.0.0.1/probe"}, "not absolute"},
      {{.url = probe, .headers = {{"A", "b\r\nC: d"}}}, "malformed"},
  };
  for (const auto& [request, reason] : cases) {
    const WebResponse response = Http::Send(request);
    EXPECT_FALSE(response.Ok()) << reason;
    EXPECT_THAT(response.error, HasSubstr(reason));
  }
}

TEST_F(ThreadedHttp, UnpluggingCutsOffEvenLoopback) {
  EXPECT_TRUE(Reachability::Online());
  // Being online does not make an outside host reachable here.
  EXPECT_FALSE(Reachability::Of("example.org"));
  Reachability::SetUnplugged(true);
  EXPECT_FALSE(Reachability::Online());
  EXPECT_FALSE(Http::Send({.url = probe}).Ok());
}

using Links = SceneTest;

TEST_F(Links, OpenOnlyForTheWebAndTheStore) {
  // Wrong schemes, something that looks like a command line option, a space in the host, a missing
  // host and no link at all.
  for (const auto* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://a b", "https://", ""}) {
    EXPECT_FALSE(Device::OpenLink(link)) << link;
  }
  EXPECT_TRUE(Device::OpenLink("market://details?id=a"));
  EXPECT_TRUE(Device::OpenLink("HTTPS://example.org"));
  // The refused links leave no record. The upper-case scheme was accepted, so schemes are compared
  // without regard to case.
  EXPECT_EQ(Device::OpenedLinks().size(), 2u);
}

}  // namespace
}  // namespace zantrix
