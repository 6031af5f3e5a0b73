/*
 * Checks the order in which components wake, run and die, and what becomes of references, events,
 * callbacks, messages and routines once their owner is gone. A witness component writes its hooks
 * into a global journal, and a test can attach an action to a hook to interfere at that very
 * moment. The tests build nodes, move time on through the driver, then take the journal and
 * compare it. Taking also empties it, so a comparison covers what happened since the last take.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/reflect/types.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own gives the journal its own entry in Global, apart from any other vector of
// strings.
struct Journal : std::vector<std::string> {};

std::vector<std::string> TakeJournal() { return std::exchange(Global<Journal>(), {}); }

/// Writes each hook into the journal, and does what the test asks of it there.
class Witness : public Component {
 public:
  // Keyed by the hook names that Note receives, such as "update" or "destroy".
  std::map<std::string, std::function<void()>> actions;
  int order = 0;

 private:
  int ExecutionOrder() const override { return order; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  // The entry is written before the action runs, so a hook is on record even if its action throws
  // or destroys the node.
  void Note(const std::string& hook) {
    Global<Journal>().push_back(GetNode().Name() + " " + hook);
    // The check comes first because indexing a missing key would insert an empty function, and
    // calling that throws.
    if (actions.contains(hook)) actions[hook]();
  }

  FIELDS(Witness, (Component), order)
};

class Lifecycle : public SceneTest {
 protected:
  Lifecycle() { Global<Types>().Add<Witness>(); }

  // Drops the create and enable entries, along with whatever else the journal held. Start has not
  // run yet, so the next step still writes it.
  static Witness& Settled(std::string name, Node* parent = nullptr) {
    Witness& witness = Node::Create(std::move(name), parent).Add<Witness>();
    TakeJournal();
    return witness;
  }
};

TEST_F(Lifecycle, WakesAndUpdatesByExecutionOrderThenTreeOrder) {
  Node& root = Spawn(R"(
    name: a
    components: {Witness: }
    children:
      - {name: early, components: {Witness: {order: -100}}}
      - {name: asleep, active: false, components: {Witness: }}
      - {name: off, components: {Witness: {enabled: false}}})");
  // The order of -100 puts the child ahead of its parent, which has 0. A component is enabled
  // right after its own creation. The inactive node gets no hook at all, while the disabled
  // component is created but not enabled.
  EXPECT_THAT(TakeJournal(), ElementsAre("early create", "early enable", "a create", "a enable", "off create"));
  driver.Step();
  // The starts all come before the first update.
  EXPECT_THAT(TakeJournal(), ElementsAre("early start", "a start", "early update", "a update"));

  // Switching off and on again must not bring back start, which belongs to the first activation.
  root.SetActive(false);
  root.SetActive(true);
  TakeJournal();
  driver.Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("early update", "a update"));

  // The plain search counts the disabled component but not the one on the inactive node: a, early
  // and off make 3. Search::All adds asleep.
  EXPECT_EQ(root.GetAllInChildren<Witness>().size(), 3);
  EXPECT_EQ(root.GetAllInChildren<Witness>(Search::All).size(), 4);
  root.DestroyNow();
  // Teardown follows the tree, not the execution order, so a comes before early. The disables
  // precede the destroys; off was not enabled and gets no disable, and asleep was not created and
  // gets no destroy.
  EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "early disable", "a destroy", "early destroy", "off destroy"));
}

TEST_F(Lifecycle, DestructionComesAtOnceAtTheEndOfTheFrameOrLater) {
  const Ref<Node> now = Node::Create("now"), soon = Node::Create("soon"), later = Node::Create("later");
  now->DestroyNow();
  soon->Destroy();
  later->DestroyAfter(0.5f);
  // Destroy only marks the node, so soon is still alive until a frame has run.
  EXPECT_TRUE(!now && soon && later);
  EXPECT_THROW(now->Name(), std::logic_error);
  driver.Wait(0.4f);
  EXPECT_TRUE(!soon && later);
  // 0.4 and 0.2 seconds add up to 0.6, which is past the delay of 0.5.
  driver.Wait(0.2f);
  EXPECT_FALSE(later);

  // A newcomer takes over the dead one's slot, but not its references.
  Node::Create("newcomer");
  EXPECT_TRUE(!now && !soon && !later);
}

TEST_F(Lifecycle, AnyHookMayDestroyTheTreeAroundIt) {
  for (const std::string hook : {"start", "update", "disable", "destroy"}) {
    const Ref<Node> parent = Node::Create("parent");
    Witness& child = Settled("child", parent);
    Settled("sibling", parent);
    // Adds a node to the tree and then destroys that tree while one of its hooks is on the stack.
    // The child must stay readable until the hook returns, so its memory cannot be released inside
    // DestroyNow.
    child.actions[hook] = [&] {
      Node::Create("latecomer", parent).Add<Witness>();
      parent->DestroyNow();
      EXPECT_EQ(child.GetNode().Name(), "child");
    };
    const Ref<Node> childNode = child.GetNode();
    driver.Step();
    // Start and update have already fired in the step above and taken the node with them. For
    // disable and destroy this call is the trigger.
    if (childNode) childNode->DestroyNow();
    driver.Step();

    EXPECT_FALSE(parent || Scenes::Find<Witness>(Search::All)) << hook;
    const std::vector<std::string> journal = TakeJournal();
    for (const auto* entry : {"child destroy", "sibling destroy", "latecomer destroy"}) {
      // With the destroy hook, destruction is entered a second time from within itself, and still
      // a node may be reported once only.
      EXPECT_EQ(std::ranges::count(journal, entry), 1) << hook << ": " << entry;
    }
  }
}

TEST_F(Lifecycle, AThrowingHookIsAFaultAndTheFrameGoesOn) {
  // Using an empty reference throws. The frame has to catch that per component, or b would miss
  // its update.
  Settled("a").actions["update"] = [] { Ref<Node>()->Name(); };
  Settled("b");
  driver.Step();
  EXPECT_THAT(TakeJournal(), testing::Contains("b update"));
  EXPECT_EQ(Faults::Take(), 1);
}

TEST_F(Lifecycle, AFaultyFileThatEveryUserMeetsIsLoggedOnceButCountedEachTime) {
  // The message is the same for a and b, so b's is not logged although it comes from another node.
  // Three witnesses over two steps make 6 faults but 2 lines.
  const auto readFaultyFile = [] { throw DataError("Data/Tasks.asset:5: \"2 [\" is not a whole number"); };
  for (const char* name : {"a", "b"}) Settled(name).actions["update"] = readFaultyFile;
  Settled("c").actions["update"] = [] { throw DataError("Data/Other.asset:1: no such field"); };

  testing::internal::CaptureStderr();
  driver.Step();
  driver.Step();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Faults::Take(), 6);
  // The pattern has to match the whole log, so a third line would fail the test.
  EXPECT_THAT(log, testing::MatchesRegex("error: fault: Witness on \"a\": Data/Tasks.asset:5: [^\n]*\n"
                                         "error: fault: Witness on \"c\": Data/Other.asset:1: [^\n]*\n"));
}

TEST_F(Lifecycle, QuittingIsAPauseAndThenAQuit) {
  Witness& witness = Settled("a");
  std::vector<std::string> seen;
  // The journal is read inside the last expected hook, so the result does not depend on what a
  // restart leaves of the globals.
  witness.actions["destroy"] = [&] { seen = TakeJournal(); };
  driver.Restart();
  EXPECT_THAT(seen, ElementsAre("a pause", "a quit", "a disable", "a destroy"));
}

TEST_F(Lifecycle, ASceneChangeWaitsForLeaveAndSparesPersistentNodes) {
  Scenes::Load(kFirstScene);
  driver.Settle();
  const Ref<Witness> local = Settled("local"), lasting = Settled("lasting");
  lasting->GetNode().MakePersistent();
  bool unloaded = false;
  // The subscription belongs to the persistent component, so it outlives the change. It records
  // whether the old scene's component was already dead when the event came.
  Scenes::OnUnloaded.Subscribe(lasting, [&](const std::string&) { unloaded = !local; });

  const SceneLoad load = Scenes::LoadAsync(Scenes::Current());
  load.AllowActivation(false);
  driver.Step(5);
  // Without leave the load stops at kReady, and the old scene lives on however many frames pass.
  EXPECT_TRUE(local && !load.Done() && load.Progress() == SceneLoad::kReady);
  load.AllowActivation(true);
  driver.Step();
  EXPECT_TRUE(load.Done() && unloaded && lasting);
}

TEST_F(Lifecycle, EventsSurviveChangesMadeWhileTheyAreRaised) {
  auto event = std::make_unique<Event<int>>();
  const Ref<Node> first = Node::Create("1"), second = Node::Create("2"), third = Node::Create("3");
  std::vector<std::string> calls;
  // During the raise this handler adds a handler, removes the second, kills the owner of the third
  // and frees the event itself. The raise must then skip those three and still reach the last
  // handler with its value of 7, without touching the freed event.
  event->Subscribe(first, [&](int) {
    calls.push_back("first");
    event->Subscribe(first, [&](int) { calls.push_back("added"); });
    event->Unsubscribe(second);
    third->DestroyNow();
    event.reset();
  });
  event->Subscribe(second, [&](int) { calls.push_back("removed"); });
  event->Subscribe(third, [&](int) { calls.push_back("dead"); });
  event->Subscribe(Owner::App(), [&](int value) { calls.push_back(std::to_string(value)); });
  event->Raise(7);
  EXPECT_THAT(calls, ElementsAre("first", "7"));
}

TEST_F(Lifecycle, AStoredCallbackEndsWithItsOwnerAndKeepsWhatItThrows) {
  const Ref<Node> owner = Node::Create("owner");
  std::vector<std::string> calls;
  // The label has 25 characters, more than the usual small buffer of std::string, so it lives on
  // the heap and is read after the handler was replaced.
  Handler<int> handler(owner, [&, label = std::string("the first of the handlers")](int value) {
    // Replacing the handler that runs must not free the function under it.
    handler = {owner, [&](int again) { calls.push_back(std::to_string(again)); }};
    calls.push_back(label + " " + std::to_string(value));
  });
  handler(1);
  handler(2);
  const Callback throwing(owner, [] { throw std::runtime_error("thrown on purpose"); });
  throwing();
  EXPECT_EQ(Faults::Take(), 1);

  owner->DestroyNow();
  handler(3);
  // The owner is dead, so the function does not run and no second fault appears below.
  throwing();
  EXPECT_FALSE(handler);
  EXPECT_THAT(calls, ElementsAre("the first of the handlers 1", "2"));
  EXPECT_EQ(Faults::Take(), 0);
}

TEST_F(Lifecycle, WhatDiedInOneRunStaysDeadInTheNext) {
  const Ref<Node> old = Node::Create("old");
  const Owner owner = old;
  driver.Restart();
  // A hundred new nodes give the old slot ample chance to be used again in the new run.
  for (int i = 0; i < 100; ++i) Node::Create("newcomer");
  EXPECT_FALSE(old || owner.IsAlive());
}

TEST_F(Lifecycle, ABroadcastCountsTheLivingHandlersThatHandledIt) {
  struct Ping {};
  Node& mortal = Node::Create("mortal");
  MessageBus::Subscribe<Ping>(mortal, [](const Ping&) {});
  MessageBus::Subscribe<Ping>(Owner::App(), [](const Ping&) { return true; });
  MessageBus::Subscribe<Ping>(Owner::App(), [](const Ping&) { return false; });
  // A handler that returns nothing counts as having handled the message, one that returns false
  // does not: 1 + 1 + 0 = 2.
  EXPECT_EQ(MessageBus::Broadcast(Ping{}), 2);
  mortal.DestroyNow();
  EXPECT_EQ(MessageBus::Broadcast(Ping{}), 1);
}

/// An interface that lies after the component in the object, as the game's do.
struct Sounding {
  virtual ~Sounding() = default;
  int loudness = 7;
};
class Loud : public Witness, public Sounding {};
class Quiet : public Witness {};

TEST_F(Lifecycle, AComponentIsFoundByAnyOfItsClassesAgainAndAgain) {
  Node& root = Node::Create("root");
  Loud& loud = Node::Create("loud", &root).Add<Loud>();
  Node::Create("quiet", &root).Add<Quiet>();
  // The second round finds what the first remembered of each class.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The interface is not at the start of the object, so the lookup must shift the pointer just
    // as the cast does. An unshifted one would not read 7 below.
    EXPECT_EQ(loud.GetNode().Get<Sounding>().Get(), static_cast<Sounding*>(&loud));
    EXPECT_EQ(loud.GetNode().Get<Sounding>()->loudness, 7);
    EXPECT_FALSE(loud.GetNode().Get<Quiet>());
    EXPECT_EQ(root.GetAllInChildren<Witness>().size(), 2u);
    EXPECT_EQ(root.GetAllInChildren<Sounding>().size(), 1u);
    EXPECT_EQ(root.GetInChildren<Quiet>()->GetNode().Name(), "quiet");
  }
}

// The throw comes after the wait, so it happens while the driver resumes the routine and not in
// the call that started it.
Routine Inner(float seconds) {
  co_await Seconds(seconds);
  if (seconds < 0) throw std::runtime_error("thrown on purpose");
}

// The parameters are copied into the coroutine's frame. The use count of progress therefore shows
// whether the frame still exists, and between runs code from inside the running routine.
Routine Outer(
    std::shared_ptr<int> progress, float seconds, std::function<void()> between = [] {}) {
  *progress = 1;
  co_await Inner(seconds);
  between();
  *progress = 2;
  co_await NextFrame();
  *progress = 3;
}

using Routines = Lifecycle;

TEST_F(Routines, RunAtOnceNestAndWaitInScaledTime) {
  const auto progress = std::make_shared<int>();
  Time::SetScale(0.5f);
  const RoutineHandle handle = Settled("a").StartRoutine(Outer(progress, 0.1f));
  // At half speed 0.1 seconds take 0.2 real ones, which is 12 steps of a sixtieth: 11 are too few
  // and the next one is enough.
  driver.Step(11);
  EXPECT_EQ(*progress, 1);
  driver.Step();
  EXPECT_EQ(*progress, 2);
  driver.Step();
  EXPECT_EQ(*progress, 3);
  EXPECT_FALSE(handle.Running());
}

TEST_F(Routines, StopWithTheirOwnerAndFreeTheirLocals) {
  const std::function<void(Component&)> endings[] = {
      [](Component& owner) { owner.DestroyNow(); },
      [](Component& owner) { owner.GetNode().DestroyNow(); },
      [](Component& owner) { owner.GetNode().SetActive(false); },
      [](Component& owner) { owner.StopRoutines(); },
  };
  for (const auto& end : endings) {
    const auto waiting = std::make_shared<int>(), acting = std::make_shared<int>();
    Witness& owner = Settled("a");
    // This routine ends its own owner while it runs. It still goes on to its next wait, so it
    // reaches 2 but not 3, and the routine started after it stays at 1. Even a wait of 0 seconds
    // suspends, or the ending would run inside StartRoutine.
    owner.StartRoutine(Outer(acting, 0, [&] { end(owner); }));
    owner.StartRoutine(Outer(waiting, 0));
    driver.Step(5);
    EXPECT_EQ(*acting, 2);
    EXPECT_EQ(*waiting, 1);
    // The two pointers held here are the last ones, so both frames and their copies have been
    // freed.
    EXPECT_EQ(acting.use_count() + waiting.use_count(), 2);
  }
}

TEST_F(Routines, AnExceptionUnwindsThemAndIsOneFault) {
  const auto progress = std::make_shared<int>();
  const RoutineHandle handle = StartRoutine(Owner::App(), Outer(progress, -1));
  driver.Step(3);
  EXPECT_TRUE(*progress == 1 && !handle.Running());
  // The exception passes through Inner and Outer but is counted once, not once per routine.
  EXPECT_EQ(Faults::Take(), 1);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

}  // namespace
}  // namespace zantrix
