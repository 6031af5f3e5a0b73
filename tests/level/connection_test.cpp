/*
 * Checks when the game probes for a connection and when it complains, with a local server that
 * answers each probe with an error.
 */
#include <gtest/gtest.h>

#include "drive/gestures.h"
#include "level/connection/network_connection_checker.h"
#include "support/level_fixture.h"
#include "support/levels.h"
#include "support/test_server.h"

namespace zantrix {
namespace {

class Connection : public LevelTest {
 protected:
  static bool Complaining() { return Scenes::Find<UINetworkConnection>(); }
};

TEST_F(Connection, AGameWithALocalServerStaysPlayableWithoutTheInternet) {
  Play(Flower(""), 20);
  EXPECT_FALSE(driver->WaitUntil(Complaining, 20));
}

TEST_F(Connection, FiveFailuresInARowRaiseThePopupWhichStopsTheProbesUntilItIsClosed) {
  TestServer server;
  server.Behave(TestServer::Behaviour::error, "/probe");
  options.application.settings.push_back("probe.url=" + server.Url() + "/probe");
  const auto probes = [&] { return server.Received("/probe").size(); };

  Play(Flower(""), 19);
  // Level 19 sends no probes, while level 20 below does.
  driver->Wait(10);
  EXPECT_EQ(probes(), 0);

  Play(Flower(""), 20);
  // The count stays put for 10 s under the popup; closing it allows five more, hence 5 and then
  // 10.
  for (const int expected : {5, 10}) {
    ASSERT_TRUE(AwaitInRealTime(*driver, Complaining));
    driver->Wait(10);
    EXPECT_EQ(probes(), expected);
    TapAndSettle("OK");
  }
}

}  // namespace
}  // namespace zantrix
