/*
 * Drives step coroutines, first by hand through `MoveNext` and then by the engine's frames, and
 * checks how values, errors and cancels pass between a sequence and those it contains. The small
 * coroutines below are the building blocks: one counts, one fails, one wraps another. The later
 * cases run in an engine without a scene and cover the stop event, singleton components and the
 * SDK's start-up, which is awaited in real time.
 */
#include "engine/core/tree.h"
#include "engine/reflect/types.h"
#include "sdk/core/data_pool.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/mono_singleton.h"
#include "sdk/core/sequences.h"
#include "sdk/core/varnok_main.h"
#include "support/fixtures.h"
#include "support/test_server.h"

namespace varnok {
namespace {

using namespace zantrix;

Steps Count(int to) {
  for (int i = 1; i <= to; ++i) co_yield i;
}

// The yield comes first, so the error is thrown by a sequence that is already under way.
Steps Fail() {
  co_yield kNextStep;
  throw std::runtime_error("broken");
}

// A final value of 20 shows that the outer steps went on after the inner ones; 10 is all they
// reach when an error ends them.
template <class Inner>
Steps Around(Inner inner) {
  co_yield 10;
  co_yield inner;
  co_yield 20;
}

// Runs the sequence to its end. The last `MoveNext`, which returns false, is not counted.
int Advances(Sequence& sequence) {
  int advances = 0;
  while (sequence.MoveNext()) ++advances;
  return advances;
}

TEST(SdkSequence, NestedStepsRunInPlaceAndACancelCanBeTakenBack) {
  SeqWrap<double> sequence(Around(Count(3)));
  sequence.MoveNext();
  // While cancelled, the sequence neither moves nor gives a value. `TryContinue` lifts that, and
  // the 10 reached before is still there.
  sequence.Cancel();
  EXPECT_FALSE(sequence.MoveNext());
  EXPECT_THROW(sequence.Value(), SequenceCancelException);
  EXPECT_TRUE(sequence.TryContinue());
  EXPECT_EQ(sequence.Value(), 10);
  // The nesting, three values, their end, the last value and the end.
  EXPECT_EQ(Advances(sequence), 7);
  EXPECT_EQ(sequence.Value(), 20);
}

TEST(SdkSequence, AnErrorEndsItUnlessAHandlerTakesIt) {
  SeqWrap<int> plain(Around(Fail()));
  Advances(plain);
  EXPECT_EQ(MessageOf(plain.Exception()), "broken");
  // Unlike a cancel, an error cannot be taken back.
  EXPECT_FALSE(plain.TryContinue());

  int errors = 0;
  SeqWrap<int> handled(Around(Fail()), [&](std::exception_ptr) { ++errors; });
  Advances(handled);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(handled.Value(), 20);
}

TEST(SdkSequence, AFailedChildFailsItsChainOrGroup) {
  const auto after = std::make_shared<WaitForFrame>(3);
  ChainSequence chain({std::make_shared<WaitForFrame>(1), std::make_shared<SequenceWrap>(Fail()), after});
  Advances(chain);
  EXPECT_EQ(MessageOf(chain.Exception()), "broken");
  // The full 4 advances of a wait for 3 frames are still to come, so the chain never touched the
  // step after the failed one.
  EXPECT_EQ(Advances(*after), 4);

  const auto beside = std::make_shared<WaitForFrame>(9);
  MultiSequence group({beside, std::make_shared<SequenceWrap>(Fail())});
  Advances(group);
  EXPECT_EQ(MessageOf(group.Exception()), "broken");
  EXPECT_TRUE(beside->Failed());
}

TEST(SdkSequence, WaitingForOneCancelsTheRest) {
  const auto quick = std::make_shared<WaitForFrame>(1), slow = std::make_shared<WaitForFrame>(9);
  // The slow wait is listed first, so the winner is the one that ends first and not the first in
  // the list.
  MultiSequence race({slow, quick});
  SequenceWrap waiting(race.WaitOne());
  Advances(waiting);
  EXPECT_TRUE(quick->Done() && !quick->Failed());
  EXPECT_TRUE(slow->Failed());
}

using SdkHost = SceneTest;

TEST_F(SdkHost, ASequenceWaitsAsLongAsTheEnginesWait) {
  const auto sequence = std::make_shared<SequenceWrap>(Around(Seconds(1)));
  StartRoutine(Owner::App(), Sequence::Run(sequence));
  // The two waits, 0.9 and 0.3 seconds, land on either side of the one second that is yielded
  // inside the sequence.
  driver.Wait(0.9f);
  EXPECT_FALSE(sequence->Done());
  driver.Wait(0.3f);
  EXPECT_TRUE(sequence->Done());
}

TEST_F(SdkHost, FoldsLossOfFocusPauseAndQuitIntoOneStop) {
  std::string seen;
  VGameObj::OnGameStop.Subscribe(Owner::App(), [&] { seen += "stop "; });
  VGameObj::OnGameContinue.Subscribe(Owner::App(), [&] { seen += "continue "; });
  driver.Pause();
  driver.Resume();
  Global<Tree>().NotifyFocus(false);
  EXPECT_EQ(seen, "stop continue stop ");
  // A window without focus keeps running, and no second stop writes the file.
  VDataPool::Instance().Save("late", 1);
  // The game already counts as stopped since it lost focus, so this pause adds nothing to `seen`.
  // `late` was saved after that stop and must still outlive the restart.
  driver.Pause();
  driver.Restart();
  EXPECT_EQ(seen, "stop continue stop ");
  EXPECT_TRUE(VDataPool::Instance().HasKey("late"));
}

class Lodger : public VMonoSingleton<Lodger> {};

TEST_F(SdkHost, KeepsOneOfASingletonComponentAndReplacesADeadOne) {
  const Ref<Lodger> first = Lodger::Instance();
  // `Instance` has already made the first component, so this one is the surplus and is gone after
  // a step. A `Ref` turns false once its target is destroyed.
  const Ref<Lodger> second = Node::Create("Other").Add<Lodger>();
  driver.Step();
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);

  first->Destroy();
  driver.Step();
  EXPECT_EQ(&Lodger::Instance().GetNode(), &VGameObj::Instance().GetNode());
}

/// A start-up step that fails on its way, or, while `refusals` last, before it has begun.
struct FailingStep : IVInit {
  // This is no coroutine itself, so the refusal is thrown by the call, before there are any steps.
  // With `refusals` at 1 the first call throws and the second hands out steps that break after
  // their first yield.
  Steps Init() override {
    if (Global<Script>().refusals-- > 0) throw std::runtime_error("refused");
    ++Global<Script>().runs;
    return Fail();
  }

  // The counts are global because the test only registers the type and holds no instance to ask.
  struct Script {
    int refusals = 1;
    int runs = 0;
  };
  FIELDS(FailingStep, (IVInit))
};

TEST(ThreadedStartUp, IsRetriedOnlyWhenItFailedAsAWhole) {
  Driver driver(
      {.application = TestApplication(), .firstScene = "", .beforeStart = [] { Global<Types>().Add<FailingStep>(); }});
  int completions = 0;
  VarnokMain::OnInitComplete.Subscribe(Owner::App(), [&] { ++completions; });
  ASSERT_TRUE(AwaitInRealTime(driver, [] { return VarnokMain::InitState() == ExecState::Failed; }));
  driver.Wait(1);
  EXPECT_EQ(completions, 0);

  // `Init` is called on every poll. The step now fails on its way, yet the start-up completes, and
  // one run and one completion show that the repeated calls start nothing anew.
  ASSERT_TRUE(AwaitInRealTime(driver, [] {
    VarnokMain::Init();
    return VarnokMain::InitComplete();
  }));
  driver.Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Global<FailingStep::Script>().runs, 1);
}

}  // namespace
}  // namespace varnok
