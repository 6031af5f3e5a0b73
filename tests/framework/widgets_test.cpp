/*
 * Runs small interface components in a bare scene and checks them at chosen moments: input
 * blockers, a slider, press and idle animations, and the camera's fit to the screen. Times are
 * given in seconds or in frames of a sixtieth of a second, so each expected position follows from
 * the duration in the spawned description. Several tests switch a component off midway to see what
 * state it leaves behind.
 */
#include "drive/gestures.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/game_view.h"
#include "framework/widgets/block_ui.h"
#include "framework/widgets/press_feedback.h"
#include "framework/widgets/simple_slider.h"
#include "framework/widgets/tween_effect.h"
#include "support/fixtures.h"

namespace zantrix {
namespace {

using SmallWidgets = SceneTest;

TEST_F(SmallWidgets, TheBlockerCountsItsBlocksAndSwallowsTaps) {
  Spawn("{name: Key, components: {Canvas: {order: 13}, Button: {}}}");
  const Node& blocker = Assets::Spawn("UI/BlockUI");
  BlockUI& block = *BlockUI::Instance();
  block.Block();
  block.Block();
  // One of two blocks is still held, so the tap cannot reach the key and the driver throws.
  block.Unlock();
  EXPECT_THROW(Tap(driver, "Key"), DriveError);
  block.Unlock();
  Tap(driver, "Key");
  // The count is not held at zero: this spare Unlock takes it to -1, the Block after it only
  // brings it back to 0, and the blocker stays off. Calls therefore have to come in pairs.
  block.Unlock();
  block.Block();
  EXPECT_FALSE(blocker.ActiveSelf());
}

TEST_F(SmallWidgets, TheInGameBlockerLiftsTheBoardsControlsAndStaysUntilEveryHolderLetsGo) {
  Node& scene = Spawn(R"(
children:
  - {name: Board, components: {Canvas: {order: 1}}}
  - {name: PowerUps, components: {Canvas: {order: 2}}}
  - {name: Blocker, components: {BlockUIInGame: {inputCanvas: "@Board", puInputCanvas: "@PowerUps"}}}
)");
  const auto state = [&] {
    return std::tuple(scene.Find("Board")->Get<Canvas>()->Order(), scene.Find("PowerUps")->Get<Canvas>()->Order(),
                      scene.Find("Blocker")->ActiveSelf());
  };
  BlockUIInGame& block = *BlockUIInGame::Instance();
  const Object merge, notice;
  // Kept in an optional so that this holder can be destroyed in the middle of the test.
  std::optional<Object> lesson(std::in_place);
  // With false the two canvases are lifted to 101 and 103, above the blocker; with true they stay
  // at 1 and 2, beneath it. A single holder that passes true is enough to cover them.
  block.Block(merge, false);
  EXPECT_EQ(state(), std::tuple(101, 103, true));
  block.Block(notice, true);
  EXPECT_EQ(state(), std::tuple(1, 2, true));
  // The notice going does not uncover the merge, however often it lets go.
  block.Unlock(notice);
  block.Unlock(notice);
  EXPECT_EQ(state(), std::tuple(101, 103, true));
  // A holder has one entry, which a new call overwrites. That is why a single Unlock is enough at
  // the end, after three Blocks by merge.
  block.Block(merge, true);
  block.Block(merge, false);
  EXPECT_EQ(state(), std::tuple(101, 103, true));
  // A holder that dies without letting go does not hold the board for ever.
  block.Block(*lesson, true);
  lesson.reset();
  driver.Step(1);
  EXPECT_EQ(state(), std::tuple(101, 103, true));
  block.Unlock(merge);
  EXPECT_EQ(state(), std::tuple(1, 2, false));
}

TEST_F(SmallWidgets, ASliderClampsItsValueAndSurvivesAnEmptyRange) {
  Node& bar =
      Spawn(R"({rect: {size: 30}, components: {SimpleSlider: {rectTransform: "@", minWidth: 20, maxWidth: 220}}})");
  SimpleSlider& slider = *bar.Get<SimpleSlider>();
  // The width is minWidth plus the filled share of the 200 between the limits: 5 of 10 gives 20 +
  // 100 = 120. A maximum of 0 must give the minimum width and not a division by zero.
  const struct {
    float max, value, stored, width;
  } cases[] = {{10, 5, 5, 120}, {10, 12, 10, 220}, {10, -1, 0, 20}, {0, 3, 0, 20}};
  for (const auto& [max, value, stored, width] : cases) {
    // The maximum has to be set first, since the value is clamped against it.
    slider.SetMaxValue(max);
    slider.SetValue(value);
    EXPECT_EQ(slider.Value(), stored);
    EXPECT_EQ(bar.Size(), Vec2(width, 30));
  }
}

TEST_F(SmallWidgets, AJumpingButtonSinksAtAnEvenSpeedAndHopsOnlyWhenLeftAlone) {
  Node& button = Spawn(R"(
components: {Canvas: {}, JumpTransition: {top: "@Top", bottom: "@Bottom", transitionTime: 1, gapTime: 2}}
children: [{name: Bottom, rect: {at: [0, 0]}}, {name: Top, rect: {at: [0, 60]}}]
)");
  const auto height = [&] { return button.Find("Top")->AnchoredPosition().y; };
  Press(driver, Screen::Size() / 2.0f);
  // The top covers 60 units in 1 s, so half a second, or 30 frames, takes it to 30. The gesture
  // itself uses up one of them.
  driver.Step(29);
  EXPECT_NEAR(height(), 30, 0.01f);
  Release(driver);
  driver.Step(29);
  EXPECT_NEAR(height(), 60, 0.01f);

  Press(driver, Screen::Size() / 2.0f);
  driver.Wait(1.9f);
  EXPECT_EQ(height(), 0);

  // Switched off while it is held, it still takes up its hops again, and only one at a time.
  button.Get<JumpTransition>()->SetEnabled(false);
  button.Get<JumpTransition>()->SetEnabled(true);
  driver.Wait(1.9f);
  EXPECT_EQ(height(), 60);
  // The 2 s gap runs out during this wait, and the top is caught at the low point of its hop.
  driver.Wait(0.35f);
  EXPECT_LT(height(), 1);
}

TEST_F(SmallWidgets, APressedButtonShrinksAndGrowsBackFromWhereverItIs) {
  Node& button = Spawn("components: {Canvas: {}, AutoScaleTransition: {duration: 0.2}}");
  Press(driver, Screen::Size() / 2.0f);
  driver.Step(6);
  const float pressed = button.LocalScale().x;
  EXPECT_LT(pressed, 1);
  EXPECT_GT(pressed, 0.95f);
  Release(driver);
  // Six frames are half of the 0.2 s, so the button is on its way but not yet back. Growing from a
  // half-pressed scale still takes the full duration.
  driver.Step(6);
  EXPECT_GT(button.LocalScale().x, pressed);
  EXPECT_LT(button.LocalScale().x, 1);
  driver.Step(6);
  EXPECT_EQ(button.LocalScale(), Vec3(1));

  // A button that goes while it is held comes back at its full size.
  Press(driver, Screen::Size() / 2.0f);
  driver.Wait(1);
  EXPECT_EQ(button.LocalScale(), Vec3(0.95f));
  button.SetActive(false);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(SmallWidgets, AShakeSwingsSixTimesAndComesBackAfterRandomPauses) {
  Node& bell = Spawn("components: {VibrateEffect: {duration: 0.1}, TweenRandomTime: {minTime: 2, rangeTime: 3}}");
  for (int run = 0; run < 3; ++run) {
    // The pause lasts from 2 s to 2 + 3 = 5 s, so nothing may move for 1.95 s, and the shake must
    // start within the 3.2 s after that.
    EXPECT_FALSE(driver.WaitUntil([&] { return tween::IsTweening(bell); }, 1.95f));
    ASSERT_TRUE(driver.WaitUntil([&] { return tween::IsTweening(bell); }, 3.2f));
    driver.Step(2);
    for (int swing = 0; swing <= 6; ++swing) {
      // A swing takes 0.1 s, or 6 frames, and goes from 10 degrees to -10, which reads as 350. The
      // first peak and the way home are half swings of 3 frames.
      EXPECT_NEAR(bell.LocalEuler().z, swing % 2 == 0 ? 10 : 350, 0.01f);
      driver.Step(swing < 6 ? 6 : 3);
    }
    EXPECT_EQ(bell.LocalRotation(), kNoRotation);
  }
}

TEST_F(SmallWidgets, ATagStopsWhereItIsAndStartsItsCycleAnew) {
  Node& tag = Spawn(R"(
rect: {at: [0, 10]}
components:
  Animator: {clips: [{name: Wiggle, tracks: [{scale: {0: 1, 0.5: 2}}]}]}
  NotificationTag: {offsetY: [0, 40, 0], timeOffset: 1}
)");
  driver.Wait(1.15f);
  tag.SetActive(false);
  driver.Wait(1);
  // It was stopped on its way up and must not move while inactive.
  EXPECT_NEAR(tag.AnchoredPosition().y, 40, 0.01f);
  tag.SetActive(true);
  for (int cycle = 0; cycle < 2; ++cycle) {
    driver.Wait(1);
    EXPECT_NEAR(tag.AnchoredPosition().y, 10, 0.01f);
    driver.Wait(0.55f);
    // Offsets count from the authored 10 and not from the 40 where it stopped, so the peak is 10 +
    // 40 = 50.
    EXPECT_EQ(tag.AnchoredPosition().y, 50);
    EXPECT_NEAR(tag.LocalScale().x, 1.5f, 0.1f);
    driver.Wait(0.55f);
  }
}

TEST_F(SmallWidgets, TheGameViewKeepsTheAuthoredWidthInSight) {
  // The size grows with the height from 3.4 at 1920, so 2400 gives 3.4 * 2400 / 1920 = 4.25. It
  // never falls below 3.4, which is what 1500 gets.
  for (const auto& [height, size] : {std::pair(2160, 3.825f), {2400, 4.25f}, {1920, 3.4f}, {1500, 3.4f}}) {
    Screen::SetWindowPixels({1080, height});
    // The node joins the scene only when both components are on it, because GameView is added
    // before the camera it adjusts.
    Node& view = Node::CreateDormant("View");
    view.Add<GameView>();
    const Camera& camera = view.Add<Camera>();
    view.SetParent(nullptr);
    EXPECT_NEAR(camera.OrthographicSize(), size, 1e-3);
    view.DestroyNow();
  }
}

}  // namespace
}  // namespace zantrix
