/*
 * Checks how a camera maps world points to the screen and back, and which box a ray meets first.
 * Scenes are spawned from inline text and then queried through static calls, so a result depends
 * on what the test's own spawns left in the scene.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/collider.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using Cameras = SceneTest;
using Raycasts = SceneTest;

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 0.01f) << "axis " << axis;
}

TEST_F(Cameras, ConvertBetweenTheWorldAndTheScreen) {
  Spawn("components: {Camera: {main: false}}");
  Spawn("{position: [1, 10, 0], rotation: [90, 0, 0], components: {Camera: {orthographicSize: 4}}}");
  const Camera& camera = *Camera::Main();

  // The view is 8 units high over 1920 pixels, so 240 pixels a unit. Looking straight down from y
  // = 10, {2, 3, 4} lies 1 right and 4 up: 540 + 240, 960 + 960, at depth 10 - 3 = 7.
  ExpectNear(camera.WorldToScreen({1, 0, 0}), {540, 960, 10});
  ExpectNear(camera.WorldToScreen({2, 3, 4}), {780, 1920, 7});
  ExpectNear(camera.ScreenToWorld({780, 1920}, 7), {2, 3, 4});
  ExpectNear(camera.ScreenToRay({780, 1920}).At(10), {2, 0, 4});

  Screen::SetWindowPixels({540, 1260});
  ExpectNear(camera.WorldToScreen({1, 0, 4}), {540, 2520, 10});
}

TEST_F(Cameras, AFramedViewMovesAndHidesWithItsFrame) {
  Node& slot = *Spawn(R"(
children:
  - {name: Camera, components: {Camera: {orthographicSize: 2, frame: "@Slot"}}}
  - {name: Page, components: {Canvas: {}}, children: [{name: Slot, rect: {size: [600, 400]}}]})")
                    .Find("Slot");
  slot.SetAnchoredPosition({300, 0});
  // The slot's centre is at 540 + 300 = 840, and its 400 pixels show 4 units, so 100 pixels a
  // unit.
  ExpectNear(Camera::Main()->WorldToScreen({1, 2, 0}), {940, 1160, 0});
  ExpectNear(Camera::Main()->ScreenToWorld({940, 1160}), {1, 2, 0});

  slot.SetActive(false);
  EXPECT_FALSE(Camera::Main()->Shown());
}

TEST_F(Raycasts, FindTheNearestEnabledBoxAhead) {
  Spawn("{name: Behind, position: [0, 0, -5], components: {Collider: {}}}");
  Spawn("{name: Flat, position: [0, 0, 1], scale: 0, components: {Collider: {}}}");
  Node& far = Spawn("{position: [0, 0, 9], scale: 2, rotation: [0, 90, 0], components: {Collider: {size: [3, 1, 1]}}}");
  Node& near = Spawn("{position: [0, 1, 3], components: {Collider: {center: [0, -1, 0]}}}");
  // At x = 0.4 the ray passes through both boxes. The near one reaches only to x = 0.5 and the far
  // one to x = 1, because its turn lays the long side along z, from 6 to 12.
  const Ray ray{{0.4f, 0, 0}, kForward};

  ExpectNear(Collider::Raycast(ray).value().point, {0.4f, 0, 2.5f});
  EXPECT_EQ(&Collider::Raycast({{0.6f, 0, 0}, kForward}).value().collider->GetNode(), &far);
  EXPECT_FALSE(Collider::Raycast({{1.1f, 0, 0}, kForward}));

  near.Get<Collider>()->SetEnabled(false);
  EXPECT_NEAR(Collider::Raycast(ray).value().distance, 6, 1e-4);
  far.DestroyNow();
  EXPECT_FALSE(Collider::Raycast(ray));
}

}  // namespace
}  // namespace zantrix
