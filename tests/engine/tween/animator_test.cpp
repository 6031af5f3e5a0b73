/*
 * Plays keyframed clips on a small tree and checks node values at chosen moments. A clip runs on
 * driver time, may loop or hand over to the next one, and writes to the nodes its tracks name. The
 * tests also cover what is left behind when a clip set is replaced, a node dies or the owner is
 * switched off.
 */
#include "engine/tween/animator.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "framework/prelude.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Animation = SceneTest;

constexpr auto kDemo = R"(
components:
  Animator:
    play: Idle
    clips:
      - {name: Idle, loop: true, tracks: [{node: Icon, ease: Linear, scale: {0: 1, 1: 3}}]}
      - name: Strike
        next: Idle
        tracks:
          - {node: Icon, eases: {1: InQuad}, alpha: {0: 0, 1: 1}, position: {0: 0, 1: [8, 0, 0]}}
          - {node: Spark, active: {0: false, 0.5: true}}
children:
  - {name: Icon, components: {Shape: {}}}
  - {name: Spark, active: false}
)";

TEST_F(Animation, PlaysItsDefaultClipAndReturnsToItAfterAnother) {
  Node& demo = Spawn(kDemo);
  const Ref<Node> icon = demo.Find("Icon");
  driver.Wait(1.25f);
  // A quarter into the second loop: 1 + 0.25 * 2.
  EXPECT_NEAR(icon->LocalScale().x, 1.5f, 1e-3);

  demo.Get<Animator>()->Play("Strike");
  // The first keys apply inside Play itself, before any frame has passed.
  EXPECT_EQ(icon->Get<Graphic>()->Alpha(), 0);
  driver.Wait(0.25f);
  // InQuad gives 0.25 * 0.25 * 8 = 0.5.
  EXPECT_NEAR(icon->LocalPosition().x, 0.5f, 1e-3);
  EXPECT_FALSE(demo.Find("Spark")->ActiveSelf());
  driver.Wait(1.25f);
  EXPECT_TRUE(demo.Find("Spark")->ActiveSelf());
  // Strike ended after 1 second, so Idle is half way: 1 + 0.5 * 2.
  EXPECT_NEAR(icon->LocalScale().x, 2, 1e-3);

  // A track whose node is gone must not disturb the step that follows.
  icon->DestroyNow();
  driver.Step();
  EXPECT_THROW(demo.Get<Animator>()->Play("Dance"), DataError);
  demo.SetActive(false);
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(Animation, ANewClipSetStartsFromUntouchedNodes) {
  Node& demo = Spawn(kDemo);
  demo.Get<Animator>()->Play("Strike");
  driver.Wait(1.5f);
  // A track without a node name moves the animator's own node. Replacing the set also undoes what
  // the old clips did to Icon and Spark.
  demo.Get<Animator>()->SetClips(Assets::ParseData<ClipSet>("[{name: Idle, tracks: [{angle: {0: 0, 1: 90}}]}]"));
  driver.Wait(1);
  EXPECT_NEAR(demo.LocalEuler().z, 90, 1e-2);
  EXPECT_EQ(demo.Find("Icon")->LocalScale(), Vec3(1));
  EXPECT_FALSE(demo.Find("Spark")->ActiveSelf());
}

TEST_F(Animation, IdleMotionFollowsWhatElseMovesTheNodeAndLeavesItAtRest) {
  Node& badge = Spawn("{rect: {at: [0, 5]}, components: {IdleBob: {period: 1}, IdlePulse: {period: 1, scale: 2}}}");
  driver.Wait(0.25f);
  badge.SetAnchoredPosition({0, 100});
  driver.Wait(0.25f);
  // The bob adds its offset of 12 to the position set from outside, and so comes to rest at 100,
  // not at the 5 it began with.
  EXPECT_NEAR(badge.AnchoredPosition().y, 112, 1e-2);
  EXPECT_NEAR(badge.LocalScale().x, 2, 1e-2);
  badge.SetActive(false);
  EXPECT_EQ(badge.AnchoredPosition(), Vec2(0, 100));
  EXPECT_EQ(badge.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace zantrix
