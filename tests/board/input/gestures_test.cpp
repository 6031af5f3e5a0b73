/*
 * Plays touches on a running level to test carrying stacks from the tray and turning the board. A
 * press picks the gesture, moves drive it and a release, or an interruption, ends it; the tests
 * then read the highlighted cell, the yaw, the stacks and whether a slot is back at its origin.
 * Screen points are computed from world positions through the main camera, so they stay right
 * after the board has turned.
 */
#include "drive/gestures.h"

#include "board/input/rotate_level.h"
#include "board/view/game_view_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/input.h"
#include "level/connection/network_connection_checker.h"
#include "level/end/win_lose_manager.h"
#include "support/level_fixture.h"
#include "support/levels.h"

namespace zantrix {
namespace {

class BoardGestures : public LevelTest {
 protected:
  static Vec2 ScreenPoint(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  /// On the ground, around the board's centre.
  static Vec2 Around(float degrees, float distance = 1.8f) {
    return ScreenPoint(AngleAxis(degrees, kUp) * kForward * distance);
  }
  static float Yaw() { return LevelManager::CurrentBoard()->GetNode().Euler().y; }
  static bool AtHome(int slot) {
    return glm::distance(Slot(slot).GetNode().LocalPosition(), Slot(slot).OriginLocalPosition()) < 1e-4;
  }
  /// The highlighted cell; -1 when there is none.
  static int Lit() {
    // A cell counts as lit when the material of its Base has the cell's active colour. The
    // exchange also fails the test if a second cell is lit, since the old value is then no longer
    // -1.
    int lit = -1;
    for (const auto& cell : LevelManager::CurrentBoard()->TileEntities()) {
      if (cell->GetNode().Find("Base")->Get<MeshRenderer>()->GetMaterial()->color != cell->Active().color) continue;
      EXPECT_EQ(std::exchange(lit, cell->TileIndex()), -1);
    }
    return lit;
  }

  void Carry(int slot, Vec2 to) {
    Press(*driver, SlotPoint(slot));
    Move(*driver, to);
  }
  // Moves in ten equal steps, 10 degrees each for a turn from 0 to 100, then waits for the board
  // to catch up. The pointer is still held on return, so the caller decides how the turn ends.
  void Turn(float from, float to) {
    Press(*driver, Around(from));
    for (int i = 1; i <= 10; ++i) Move(*driver, Around(std::lerp(from, to, i / 10.0f)));
    driver->Wait(1.5f);
  }
};

TEST_F(BoardGestures, TheCellThatWouldTakeTheStackLightsUp) {
  // Cells 0 to 2 are full and 5 is still closed by its points, which leaves 3, 4 and 6 as
  // candidates.
  Play(Flower("0: {stack: R}, 1: {stack: B}, 2: {stack: G}, 5: {point: 9}"));
  Deal({"Y2"});
  Carry(0, CellPoint(3));
  EXPECT_EQ(Lit(), 3);
  const auto beside = [](int cell, Vec3 offset) { return ScreenPoint(Cell(cell).GetNode().Position() + offset); };
  Move(*driver, beside(6, -kForward * 0.7f));
  EXPECT_EQ(Lit(), 6) << "just off the board, the outline decides";
  Move(*driver, beside(0, -kForward * 0.3f));
  EXPECT_EQ(Lit(), 3) << "over a full cell, the last corner that touches one";
  Move(*driver, beside(5, kForward * 0.1f - kRight * 0.2f));
  EXPECT_EQ(Lit(), -1) << "an earlier corner over a free cell does not count";

  Release(*driver);
  driver->Settle();
  EXPECT_TRUE(AtHome(0));
  EXPECT_EQ(Stacks(), "R B G - - - -");
}

TEST_F(BoardGestures, AQuickTapNeverDropsOnTheLastCandidate) {
  Play(Flower(""));
  Deal({"Y", "B", "R"});
  Drop(*driver, 0, 3);
  // Press and release are queued together, with no move between them to choose a cell. Cell 3, the
  // target of the drop before, must not be taken as the target again.
  Input::QueuePress(SlotPoint(1));
  Input::QueueRelease(SlotPoint(1));
  driver->Settle();
  EXPECT_EQ(Stacks(), "- - - Y - - -");
  EXPECT_EQ(Lit(), -1);
}

TEST_F(BoardGestures, TheTrayRefillsOnlyWhenAllItsSlotsAreEmpty) {
  Play(Flower(""));
  Deal({"Y", "B", "R"});
  int dealt = 0;
  SpawnerEntity::OnSpawnComplete.Subscribe(Owner::App(), [&] { ++dealt; });
  for (const int slot : {2, 0, 1}) {
    EXPECT_EQ(dealt, 0);
    Drop(*driver, slot, slot);
    driver->Settle();
  }
  EXPECT_EQ(dealt, 3);
  EXPECT_EQ(Stacks(), "Y B R - - - -");
  for (const int slot : {0, 1, 2}) EXPECT_TRUE(AtHome(slot) && !Slot(slot).Empty());
}

TEST_F(BoardGestures, ABreakANewLevelOrAnInterruptionEndsTheDrag) {
  Play(Flower(""));
  // An interruption takes the touch away: the stack goes home rather than onto the cell under the finger.
  const std::function<void()> interruptions[] = {[] { MessageBus::Broadcast(BreakSignal{}); },
                                                 [this] { driver->Pause(), driver->Resume(); },
                                                 [] { Manager().LoadLevel(2); }};
  for (const auto& interrupt : interruptions) {
    // Each round needs the stack back in slot 1 and the board empty, which the checks at the end
    // of the round before have confirmed.
    Carry(1, CellPoint(3));
    interrupt();
    Move(*driver, CellPoint(0));
    EXPECT_EQ(Lit(), -1);
    Release(*driver);
    driver->Settle();
    EXPECT_TRUE(AtHome(1));
    EXPECT_EQ(Stacks(), "- - - - - - -");
  }
}

TEST_F(BoardGestures, APopUpOverTheBoardSendsTheCarriedStackHome) {
  Play(Flower(""));
  Deal({"Y", "B", "R"});
  Carry(1, CellPoint(3));
  ASSERT_EQ(Lit(), 3);
  const Ref<UINetworkConnection> offline = PopUp::Get<UINetworkConnection>();
  PopUp::Show(offline, UINetworkConnection::kLayer);
  driver->Step(2);
  EXPECT_EQ(Lit(), -1);
  Move(*driver, CellPoint(0));
  EXPECT_EQ(Lit(), -1) << "the stack follows the finger no more";
  Release(*driver);
  driver->Settle();
  EXPECT_TRUE(AtHome(1));
  EXPECT_EQ(Stacks(), "- - - - - - -");

  // Once it is closed, the stack is carried and dropped as before.
  PopUp::Hide(offline);
  driver->Settle();
  Carry(1, CellPoint(3));
  Release(*driver);
  driver->Settle();
  EXPECT_EQ(Stacks(), "- - - B - - -");
}

TEST_F(BoardGestures, AWinPutsBackAtOnceWhatIsHeld) {
  Play(Flower(""));
  Carry(1, CellPoint(3));
  WinLoseManager::OnWin.Raise();
  // No frame runs between the win and this check, so the stack must be put back at once and not
  // glide home.
  EXPECT_TRUE(AtHome(1));
  Release(*driver);
  EXPECT_EQ(Stacks(), "- - - - - - -");

  Turn(0, 100);
  WinLoseManager::OnWin.Raise();
  EXPECT_NEAR(Yaw(), 120, 0.01);
}

TEST_F(BoardGestures, TheBoardFollowsThePointerAndComesToRestOnASixth) {
  Play(Flower("0: {stack: R4}"));
  Turn(0, 100);
  EXPECT_NEAR(Yaw(), 100, 0.5);
  EXPECT_NEAR(Slot(0).GetNode().Euler().y, Yaw(), 0.01);
  Release(*driver);
  // Two frames are too few for the snap from 100 to 120 to finish, so the next press meets a board
  // still in motion.
  driver->Step(2);

  // A new press completes the snap, and a break ends the turn before the release.
  Turn(270, 230);
  // The press first completes the snap to 120, then the drag of -40 gives 80. The break sends the
  // board from there to the nearest sixth, 60, and the later move to 0 has no effect.
  EXPECT_NEAR(Yaw(), 80, 0.5);
  MessageBus::Broadcast(BreakSignal{});
  Move(*driver, Around(0));
  driver->Wait(0.5f);
  Release(*driver);
  EXPECT_NEAR(Yaw(), 60, 0.01);

  Drag(*driver, Around(0, 0.2f), Around(90));
  EXPECT_NEAR(Yaw(), 60, 0.01) << "a press at the centre starts nothing";

  // Dropping on a turned board shows that cells and links still match: both stacks are a single
  // run, so the dropped R2 pulls the R4 from cell 0.
  Place("R2", 2);
  EXPECT_EQ(Stacks(), "- - R6 - - - -");
}

TEST_F(BoardGestures, TheRigidTurnZoomsTheCameraByItself) {
  Play(Flower(""));
  Camera& camera = *Camera::Main();
  const float size = camera.OrthographicSize();
  RotateLevel gesture;
  Move(*driver, Around(10));
  ASSERT_TRUE(RotateLevel::Is(camera));
  gesture.Create(camera).OnMouseDown();
  Move(*driver, Around(35));
  gesture.OnUpdate();
  EXPECT_NEAR(Yaw(), 25, 0.01);
  // 0.4363 is 25 degrees in radians, the turn from 10 to 35. The sum of cosine and sine is about
  // 1.329, so the camera grows by about 1.18; at rest on 0 the term vanishes and the old size
  // returns.
  EXPECT_NEAR(camera.OrthographicSize() - size, 3.6 * (std::cos(0.4363) + std::sin(0.4363) - 1), 0.01);
  gesture.OnMouseUp();
  driver->Wait(0.4f);
  EXPECT_NEAR(std::remainder(Yaw(), 360), 0, 0.01);
  EXPECT_NEAR(camera.OrthographicSize(), size, 0.01);
}

}  // namespace
}  // namespace zantrix
