/*
 * Checks the actions that carry work between worker threads and the main thread, and the HTTP
 * requests built on them. Scheduled actions need the game's frames to go on, so the tests wait
 * through Await, which drives the game in real time until a condition holds. Delays and periods
 * follow the game's clock, which Calendar::Skip moves without waiting. An action ends either as
 * done with a result or with an exception, and a wait has to look for the one it expects.
 */
#include "engine/device/data_folder.h"
#include "platform/files.h"
#include "sdk/core/http_actions.h"
#include "sdk/core/main_thread.h"
#include "sdk/core/sequences.h"
#include "sdk/core/varnok_main.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace varnok {
namespace {

using namespace zantrix;
using namespace std::chrono_literals;
using std::make_shared;

class ThreadedActions : public SceneTest {
 protected:
  bool Await(const std::function<bool()>& condition) { return AwaitInRealTime(driver, condition); }
  /// Gives whatever is ready the frames and the real time to run.
  void Linger() {
    // The condition never holds, so the wait always lasts its full time.
    AwaitInRealTime(
        driver, [] { return false; }, 0.05);
  }
  /// Shares the count, since an action may outlive the test's body.
  auto Counter() {
    return [runs = runs] { ++*runs; };
  }

  // Atomic because workers raise it while the test's thread reads it.
  const std::shared_ptr<std::atomic<int>> runs = make_shared<std::atomic<int>>(0);
};

TEST_F(ThreadedActions, RunOnAWorkerAndComeBackToTheMainThread) {
  const auto where = [] { return std::this_thread::get_id(); };
  const auto worker = make_shared<UnitActionOf<std::thread::id>>(where);
  // The worker waits inside TryInvoke until the main thread has run the inner action, so this
  // finishes only while frames are being driven.
  const auto back = make_shared<UnitActionOf<std::thread::id>>(
      [where] { return *make_shared<MainThreadActionOf<std::thread::id>>(where)->TryInvoke(); });
  const auto failing = make_shared<UnitActionOf<int>>([] {
    return *make_shared<MainThreadActionOf<int>>([]() -> int { throw VSdkException("broken"); })->TryInvoke();
  });
  worker->Schedule();
  back->Schedule();
  failing->Schedule();

  // The exception thrown on the main thread becomes that of the worker's action, which then never
  // counts as done; waiting for its Done would not end.
  ASSERT_TRUE(Await([&] { return worker->Done() && back->Done() && failing->Exception(); }));
  EXPECT_NE(worker->Result(), where());
  EXPECT_EQ(back->Result(), where());
  EXPECT_EQ(MessageOf(failing->Exception()), "broken");
  EXPECT_FALSE(failing->Done());
}

TEST_F(ThreadedActions, WaitForTheirConditionAndNeverRunOnceCancelled) {
  const auto afterStart = make_shared<WaitInitOf<bool>>(VarnokMain::InitComplete);
  EXPECT_FALSE(afterStart->TryInvoke());
  afterStart->Schedule();
  const auto delayed = make_shared<DelayAction>(Counter(), 1h);
  // Cancelling the outer action must also keep the delayed one inside it from running.
  const auto cancelled = make_shared<WaitInit>(make_shared<DelayAction>(Counter(), 1h));
  delayed->Schedule();
  cancelled->Schedule();
  cancelled->Cancel();

  ASSERT_TRUE(Await([&] { return afterStart->Done(); }));
  EXPECT_TRUE(afterStart->Result());
  EXPECT_EQ(*runs, 0);
  Calendar::Skip(1h);
  ASSERT_TRUE(Await([&] { return delayed->Done(); }));
  // By now the hour has passed and the call is direct, yet nothing runs: the count of 1 is that of
  // the other delayed action.
  cancelled->Invoke();
  Linger();
  EXPECT_EQ(*runs, 1);
}

TEST_F(ThreadedActions, ARepeatRunsOncePerPeriodHoweverFarTheClockJumps) {
  const auto repeat = make_shared<RepeatAction>(Counter(), 1h);
  repeat->Schedule();
  for (const int expected : {1, 2}) {
    // Waiting until it can't be invoked makes sure the run has been booked before the clock jumps.
    // The first run comes at once, and a jump of 10 hours brings one more, not ten.
    ASSERT_TRUE(Await([&] { return *runs == expected && !repeat->CanInvoke(); }));
    Linger();
    EXPECT_EQ(*runs, expected);
    Calendar::Skip(10h);
  }
  // The last jump left another run due, which the cancel has to withhold.
  repeat->Cancel();
  Linger();
  EXPECT_EQ(*runs, 2);
}

TEST_F(ThreadedActions, AWorkerThatWaitsForTheMainThreadDoesNotHoldUpQuitting) {
  const auto stuck = make_shared<UnitAction>([count = Counter()] {
    count();
    // Goes round for as long as the main thread answers. Quitting makes TryInvoke come back empty,
    // which ends the loop and lets the worker finish.
    while (make_shared<MainThreadActionOf<int>>([] { return 1; })->TryInvoke()) {
    }
  });
  stuck->Schedule();
  ASSERT_TRUE(Await([&] { return *runs == 1; }));
  driver.Restart();
  EXPECT_TRUE(stuck->Done());
}

TEST_F(ThreadedActions, AnHttpRequestRecordsWhyItFailed) {
  TestServer server;
  HttpRequest request;
  request.requestType = "POST";
  request.url = server.Url() + "/nothing";
  // A body of blanks alone is sent as an empty one, without a content type.
  request.jsonBody = "  ";
  EXPECT_FALSE(request.InvokeAndGet());
  EXPECT_FALSE(request.Done());
  // The status name and the reply's body are joined with nothing between them.
  EXPECT_EQ(MessageOf(request.Exception()), "NotFoundNot found.");
  EXPECT_EQ(server.Received()[0].body, "");
  EXPECT_FALSE(server.Received()[0].headers.contains("content-type"));

  NetCheckRequest offline;
  EXPECT_FALSE(offline.InvokeAndGet());
  // Unlike the request above, a failed check counts as done although it also holds an exception.
  EXPECT_TRUE(offline.Done() && offline.Exception());
}

TEST_F(ThreadedActions, OnlyADownloadThatSucceededReportsSuccess) {
  TestServer server;
  // Both downloads aim at this path, so in the end it must hold the good reply and nothing of the
  // failed one.
  const auto file = DataFolder::Path() / "download";
  const auto good = make_shared<FileGetRequest>(server.Url() + "/probe", file);
  const auto bad = make_shared<FileGetRequest>(server.Url() + "/nothing", file);
  const auto sequence = make_shared<HttpSequence>("GET", server.Url() + "/probe");
  good->Invoke();
  bad->Invoke();
  StartRoutine(Owner::App(), Sequence::Run(sequence));

  ASSERT_TRUE(Await([&] { return good->Done() && bad->Exception() && sequence->Done(); }));
  EXPECT_FALSE(bad->Done());
  EXPECT_EQ(platform::Files::Read(file), "OK");
  EXPECT_EQ(sequence->Value(), "OK");
}

}  // namespace
}  // namespace varnok
