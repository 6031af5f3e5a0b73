/*
 * Drives tweens and sequences frame by frame and checks both the values they write and the order
 * of their callbacks. Most tests share one node, moved along x, and a log to which callbacks add a
 * letter, so a single string shows what ran and when. Waits are worked out at 60 frames a second.
 * Later tests cover ways to end early: kills, completion, dead nodes and callbacks that change
 * their own sequence.
 */
#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/prelude.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

class Tweens : public SceneTest {
 protected:
  /// A callback that writes its letter into the log.
  std::function<void()> Note(char letter) {
    return [this, letter] { log += letter; };
  }
  // Takes up time and changes nothing, for tests that are about timing alone.
  Tween Pause(float seconds) {
    return tween::Value(owner, 0.0f, 1, seconds, [](float) {});
  }
  // Linear, so that the share of time passed is also the share of the way covered.
  Tween SlideTo(float x, float seconds) { return tween::LocalMove(node, Axis::X, x, seconds).SetEase(Ease::Linear); }
  float X() const { return node->LocalPosition().x; }

  Object owner;
  Ref<Node> node = Node::Create("Subject");
  std::string log;
};

// The tween is taken by value because the coroutine outlives the call, and a reference to a
// temporary would dangle. The log must outlive the routine.
Routine NoteAfter(Tween awaited, std::string* log) {
  co_await awaited;
  *log += 'w';
}

TEST_F(Tweens, ReadsItsStartValueAfterItsDelayAndEasesOutQuad) {
  tween::LocalMove(node, {20, 0, 0}, 1).SetDelay(0.5f).OnStart(owner, Note('s')).OnComplete(owner, Note('c'));
  driver.Wait(0.25f);
  node->SetLocalPosition({10, 0, 0});
  EXPECT_EQ(log, "");
  driver.Wait(0.75f);
  // Half way after the delay. The default ease gives 0.75 there, and the start is the 10 set
  // during the delay: 10 + 0.75 * 10.
  EXPECT_NEAR(X(), 17.5f, 1e-3);
  driver.Wait(0.5f);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(log, "sc");
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(Tweens, FromAppliesAtOnceAndStartAtOnlyWhenItStarts) {
  SlideTo(10, 1).From(4).SetDelay(0.5f);
  tween::Scale(node, 2, 1).StartAt(0).SetDelay(0.5f);
  driver.Wait(0.25f);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(node->LocalScale(), Vec3(1));
  driver.Wait(0.75f);
  // From 4 to 10 is at 7 half way. The scale goes from 0 to 2 with the default ease, so it is at
  // 1.5.
  EXPECT_NEAR(X(), 7, 1e-3);
  EXPECT_NEAR(node->LocalScale().z, 1.5f, 1e-3);
}

TEST_F(Tweens, AJoinedTweenStartsWithTheItemAppendedOrInsertedLast) {
  std::map<char, int> frames;
  const auto first = Time::Frame();
  const auto step = [&](char name, float seconds) {
    return Pause(seconds).OnStart(owner, [&, name] { frames[name] = static_cast<int>(Time::Frame() - first); });
  };
  Sequence sequence;
  // b and c start at 1 and c ends at 3. The interval fills 3 to 4 with d beside it, and e starts
  // with the callback at 4.
  sequence.Join(step('a', 1)).Append(step('b', 1)).Join(step('c', 2));
  sequence.AppendInterval(1).Join(step('d', 0.5f));
  sequence.AppendCallback(owner, [] {}).Join(step('e', 1));
  // An empty tween is no item, so g joins f at 0.5. The negative interval counts as nothing: the
  // last part begins at 5, and its delay puts h at 6, or frame 360.
  sequence.Insert(0.5f, step('f', 1)).Append(Tween()).Join(step('g', 1));
  sequence.AppendInterval(-3).Append(Sequence().Append(step('h', 1)).SetDelay(1));
  EXPECT_FLOAT_EQ(sequence.Duration(), 7);
  // Tweens placed in a sequence no longer count on their own.
  EXPECT_EQ(tween::LiveCount(), 1);

  driver.Wait(7);
  const std::map<char, int> expected{{'a', 1},   {'b', 60}, {'c', 60}, {'d', 180},
                                     {'e', 240}, {'f', 30}, {'g', 30}, {'h', 360}};
  EXPECT_EQ(frames, expected);
  EXPECT_FALSE(sequence.Active());
}

TEST_F(Tweens, NestedCallbacksFireInTimeOrderWithinOneFrame) {
  // Short enough for the whole sequence to pass in a single step.
  constexpr float kTick = Driver::kFrame / 10;
  const auto pair = [&](float wait, char first, char second) {
    return Sequence()
        .AppendInterval(wait)
        .AppendCallback(owner, Note(first))
        .AppendInterval(2 * kTick)
        .AppendCallback(owner, Note(second));
  };
  // The pairs are added out of order, so only sorting by time can give abcd. The inserted callback
  // must see x as it was at its own moment, 1 of 4, not at the end of the frame.
  Sequence()
      .Join(pair(kTick, 'b', 'd'))
      .Join(pair(0, 'a', 'c'))
      .Join(SlideTo(4, 4 * kTick))
      .InsertCallback(kTick, owner, [this] { EXPECT_NEAR(X(), 1, 1e-3); })
      .OnComplete(owner, Note('e'));
  driver.Step();
  EXPECT_EQ(log, "abcde");
}

TEST_F(Tweens, NothingToWaitForEndsOnTheNextUpdateAndNeverInsideTheCall) {
  Sequence().OnComplete(owner, Note('a'));
  Tween().OnComplete(owner, Note('b'));
  StartRoutine(owner, NoteAfter(Tween(), &log));
  // Awaiting an empty tween goes straight on, whereas completion callbacks wait for the next
  // update.
  EXPECT_EQ(log, "w");
  driver.Step();
  EXPECT_EQ(log, "wab");
}

TEST_F(Tweens, LoopsRestartOrSwingAndRepeatTheirCallbacks) {
  Sequence().AppendCallback(owner, Note('r')).Append(SlideTo(10, 1)).SetLoops(3);
  driver.Wait(1.5f);
  // The second round starts from 0 again, not from the 10 where the first ended.
  EXPECT_NEAR(X(), 5, 1e-2);
  driver.Wait(2);
  EXPECT_EQ(log, "rrr");
  EXPECT_EQ(X(), 10);

  Sequence().Append(SlideTo(20, 1)).Append(SlideTo(40, 1)).SetLoops(2, Loop::Yoyo);
  // The swing back runs the steps in reverse, 40 to 20 to 10, each at its own pace.
  for (const float expected : {15, 20, 30, 40, 30, 20, 15, 10}) {
    driver.Wait(0.5f);
    EXPECT_NEAR(X(), expected, 1e-2);
  }
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(Tweens, KillsAndCompletesByTargetButNotTheStepsOfASequence) {
  const auto start = [this] {
    return Sequence(owner)
        .Append(SlideTo(X() + 10, 1))
        .AppendCallback(owner, Note('i'))
        .OnComplete(owner, Note('c'))
        .OnKill(owner, Note('k'));
  };
  start();
  // Only the step inside aims at the node, so this leaves the sequence running. Completing by
  // owner then ends it at x = 10 and logs "ic".
  tween::Kill(node);
  tween::Complete(owner);
  start();
  // Skips the callback within the sequence and logs just its "c".
  tween::Complete(owner, Callbacks::FinalOnly);
  EXPECT_EQ(X(), 20);

  StartRoutine(owner, NoteAfter(start(), &log));
  driver.Wait(0.5f);
  tween::Kill(owner);
  driver.Wait(1);
  EXPECT_NEAR(X(), 25, 1e-2);
  // A kill leaves x half way from 20 to 30, logs "k" and still wakes the waiting routine.
  EXPECT_EQ(log, "icckw");
}

TEST_F(Tweens, OnlyDelayedCallsIgnoreTheTimeScale) {
  Time::SetScale(0);
  Pause(0.1f).OnComplete(owner, Note('t'));
  tween::DelayedCall(owner, 0.5f, Note('d'));
  // Half a second is 30 frames.
  driver.Step(29);
  EXPECT_EQ(log, "");
  driver.Step();
  EXPECT_EQ(log, "d");
}

TEST_F(Tweens, StepsOfADeadNodeAreSkippedAndEndlessTweensDieWithIt) {
  // The node dies at 0.25, so x and y stay silent. The skipped steps still take up their time,
  // which brings the last callback at 1 second, frame 60.
  Sequence(node)
      .Append(SlideTo(1, 0.5f).OnComplete(owner, Note('x')))
      .InsertCallback(0.25f, owner, [this] { node->DestroyNow(); })
      .AppendCallback(node, Note('y'))
      .Append(tween::Scale(node, 2, 0.5f))
      .AppendCallback(owner, Note('a'));
  SlideTo(1, 1).SetLoops(Tween::kForever);
  Sequence(node).Append(Pause(1)).SetLoops(Tween::kForever);
  // Has no target of its own, but would loop for ever around a step whose node is dead.
  Sequence().Append(SlideTo(1, 1)).AppendInterval(1).SetLoops(Tween::kForever);
  driver.Step(59);
  EXPECT_EQ(log, "");
  driver.Step();
  EXPECT_EQ(log, "a");
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(Tweens, ACallbackMayCompleteKillOrExtendTheSequenceThatCallsIt) {
  const std::pair<std::function<void(const Sequence&)>, std::string> cases[] = {
      {[](const Sequence& outer) { outer.Complete(); }, "abc"},
      {[](const Sequence& outer) { outer.Kill(); }, ""},
      {[this](const Sequence& outer) { outer.AppendInterval(0.1f).AppendCallback(owner, Note('x')); }, "abxc"},
      {[](const Sequence&) { throw std::runtime_error("expected"); }, "abc"},
  };
  for (const auto& [interfere, expected] : cases) {
    log.clear();
    Sequence outer;
    // The handle is copied into the callback, while the action is held by reference and lives in
    // the table above.
    const auto callback = [outer, &action = interfere] { action(outer); };
    outer.Append(Sequence().AppendCallback(owner, callback).AppendInterval(0.1f).AppendCallback(owner, Note('a')));
    outer.AppendCallback(owner, Note('b')).OnComplete(owner, Note('c'));
    driver.Wait(0.5f);
    EXPECT_EQ(log, expected);
  }
  // The throwing callback is recorded as a fault and its sequence carries on.
  EXPECT_EQ(Faults::Take(), 1);
}

TEST_F(Tweens, AnEndedTweenLetsGoOfWhatItsCallbacksHold) {
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> watched = held;
  const Sequence sequence;
  // The callback holds the sequence that holds it. Ending has to break this ring, even though the
  // local handle is still alive.
  sequence.AppendCallback(owner, [sequence, held = std::move(held)] {});
  driver.Step();
  EXPECT_TRUE(watched.expired());
}

TEST_F(Tweens, RotationsGoTheWayThatTheyAreAskedTo) {
  // From 20 to 320 the short way is -60, so half way is -10, or 350. The long way passes 170, and
  // a relative turn ends at 340 and passes 180.
  const std::pair<Turn, float> halfWay[] = {{Turn::Shortest, 350}, {Turn::Beyond360, 170}, {Turn::Relative, 180}};
  for (const auto& [turn, expected] : halfWay) {
    node->SetLocalEuler({0, 0, 20});
    tween::LocalRotate(node, {0, 0, 320}, 1, turn).SetEase(Ease::Linear);
    driver.Wait(0.5f);
    EXPECT_NEAR(node->LocalEuler().z, expected, 0.01f);
    tween::Kill(node);
  }
}

TEST_F(Tweens, JumpsArcAndPathsKeepAnEvenPace) {
  tween::LocalJump(node, {4, 0, 0}, 2, 1);
  driver.Wait(0.5f);
  EXPECT_LT(glm::distance(node->Position(), Vec3(2, 2, 0)), 1e-3);
  driver.Wait(0.5f);

  const Vec3 end(5, 3, 0);
  tween::Path(node, {node->Position(), {5, 0, 0}, end}, 1, PathShape::CatmullRom).SetEase(Ease::Linear);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = node->Position();
    driver.Step();
    // The legs are 1 and 3 long, so giving each the same time would make the pace uneven. The
    // curve is a little longer than the straight 4.
    EXPECT_NEAR(glm::distance(before, node->Position()), 4.1f / 60, 0.012f);
  }
  EXPECT_EQ(node->Position(), end);
}

TEST(Easing, MatchesTheStandardShapes) {
  const std::tuple<Ease, float, float> cases[] = {{Ease::Unset, 0.5f, 0.75f},         {Ease::InSine, 0.5f, 0.2929f},
                                                  {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuint, 0.5f, 0.03125f},
                                                  {Ease::OutExpo, 0.3f, 0.875f},      {Ease::OutCirc, 0.5f, 0.866f},
                                                  {Ease::OutBack, 0.5f, 1.0877f},     {Ease::OutElastic, 0.1f, 1.25f},
                                                  {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 0.2f, 0.3025f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << static_cast<int>(ease);
}

TEST(Easing, ACurveRunsThroughItsKeysWithoutOvershooting) {
  // Going through text and back must keep the curve intact.
  const Curve curve = Curve::FromText(Curve::FromText("0:0 0.1:1 0.7:1.2 1:1").ToText());
  EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.2001f);
  EXPECT_FLOAT_EQ(Curve::FromText("InQuad").Evaluate(0.5f), 0.25f);
  // An unknown name, a key without a value, trailing characters and times out of order.
  for (const char* bad : {"Bouncy", "0:0 1", "0:0 1:1x", "1:0 0:1"})
    EXPECT_THROW(Curve::FromText(bad), DataError) << bad;
}

}  // namespace
}  // namespace zantrix
