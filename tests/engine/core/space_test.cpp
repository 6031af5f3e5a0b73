/*
 * Pins down the conventions for space: the handedness and order of rotations, what reparenting
 * does to a node's placement, and how anchored rectangles and pixels relate to screen units. Nodes
 * are spawned from text, changed, and compared through a helper that tolerates small rounding
 * errors.
 */
#include "engine/core/screen.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Space = SceneTest;

template <class Vector>
testing::AssertionResult Near(Vector actual, Vector expected) {
  // A NaN makes this comparison false, so a poisoned vector counts as a failure.
  if (glm::distance(actual, expected) < 1e-2f) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure();
  for (int i = 0; i < Vector::length(); ++i) failure << actual[i] << " (expected " << expected[i] << ") ";
  return failure;
}

TEST_F(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Right turns to up about Z, up to forward about X, and forward to right about Y. The reverse
  // order would end at left.
  EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
  EXPECT_TRUE(Near(ToEuler(LookRotation(-kRight)), {0, 270, 0}));
  // Angles come back from 0 up to 360, so 350 must not return as -10, nor 0 as 360.
  for (const Vec3& angles : {Vec3(0, 180, 0), Vec3(20, 300, 45), Vec3(350, 0, 10), Vec3(0, 0, 0)}) {
    EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles));
  }
  EXPECT_TRUE(Near(ToEuler(FromEuler({0, 360, 0})), Vec3(0)));
}

TEST_F(Space, ReparentingKeepsTheWorldPlacement) {
  Node& parent = Spawn("{position: [1, 2, 3], rotation: [0, 60, 0], scale: 2}");
  Node& node = Spawn("{position: [4, 0, 0], rotation: [0, 10, 0]}");
  node.SetParent(&parent);
  EXPECT_TRUE(Near(node.Position(), {4, 0, 0}));
  // 10 - 60 is -50, which reads as 310. The scale below is 1 / 2.
  EXPECT_TRUE(Near(node.LocalEuler(), {0, 310, 0}));
  EXPECT_TRUE(Near(node.LocalScale(), Vec3(0.5f)));
  parent.SetLocalPosition({1, 7, 3});
  EXPECT_TRUE(Near(node.Position(), {4, 5, 0}));
  EXPECT_THROW(parent.SetParent(&node), std::logic_error);

  // A popup that is scaled to nothing must not poison what is put into it.
  Node& newcomer = Node::Create("newcomer");
  // Keeping the world placement would mean dividing by a scale of zero. The newcomer ends up at
  // the parent's origin with a scale of 1 instead.
  parent.SetLocalScale(0);
  newcomer.SetParent(&parent);
  parent.SetLocalScale(1);
  EXPECT_TRUE(Near(newcomer.Position(), parent.Position()));
  EXPECT_TRUE(Near(newcomer.LocalScale(), Vec3(1)));
}

TEST_F(Space, RectanglesFollowTheirAnchorsAcrossScreenShapes) {
  Node& canvas = Spawn(R"(
    rect: stretch
    children:
      - name: bar
        rect: {anchor: stretch-top, pivot: top, size: [0, 100], inset: [10, 0, 30, 0]}
        children: [{name: gear, rect: {anchor: right, at: [-50, 0], size: 80}}])");
  canvas.SetAnchoredToScreen(true);
  // Pairs of window pixels and expected units. A taller window gains height and a wider one gains
  // width, but the last, at twice as wide as high, gets no more than 1440 units and keeps its
  // middle in the middle.
  const std::pair<IVec2, Vec2> shapes[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}, {{1920, 960}, {1440, 1920}}};
  for (const auto& [pixels, units] : shapes) {
    Screen::SetWindowPixels(pixels);
    EXPECT_TRUE(Near(canvas.Find("bar")->WorldRect().min, {10, units.y - 100}));
    // The bar ends 30 units before the right edge and the gear sits 50 further in, which makes 80.
    // Half the bar's height of 100 gives the 50.
    EXPECT_TRUE(Near(canvas.Find("gear")->WorldRect().Center(), units - Vec2(80, 50)));
    EXPECT_TRUE(Near(Screen::ToPixels(units * 0.5f), Vec2(pixels) * 0.5f));
    EXPECT_TRUE(Near(Screen::FromPixels(Screen::ToPixels({7, 9})), {7, 9}));
  }
}

}  // namespace
}  // namespace zantrix
