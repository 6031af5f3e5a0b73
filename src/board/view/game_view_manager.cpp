/*
 * Keeps a board and its tray in the camera's view. Initialize places the tray and computes the
 * fit; turns, tilts, resizes and stack changes that alter the needed height then lead to
 * AimCamera, which derives the whole pose from the state held here. ResizeCamera works apart from
 * this and only scales the main camera to a level's bounds.
 */
#include "board/view/game_view_manager.h"

#include "board/board_entity.h"
#include "board/geometry/rotate_helper.h"
#include "board/tray/spawner_entity.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

constexpr float kReframeSeconds = 0.4f;

}  // namespace

void GameViewManager::OnCreate() {
  // Read before AimCamera first overwrites them: the fit and the pose both start from the authored
  // size and slant.
  defaultCameraSize = camera->OrthographicSize();
  restingSlant = camera->GetNode().Rotation();
  Screen::OnResized.Subscribe(this, [this] { Refit(); });
  MessageBus::Subscribe<BoardSignal>(this, [this](const BoardSignal&) { FollowStacks(); });
}

void GameViewManager::Initialize(BoardEntity& board, SpawnerEntity& tray) {
  tween::Kill(this);
  // The running ease holds heights sized for the last board and would write them into the new
  // board's list.
  reframing.Kill();
  tilt = 0;
  boardEntity = board;
  spawnerEntity = tray;
  stackHeights = MeasureStacks();
  float reach = 0;
  for (int i = 0; i < BoardFit::NUM_ANGLE; ++i) {
    // The furthest reach over all the resting angles, so that the tray can stay put while the
    // board turns.
    reach = std::max(reach, board.GetMap().GetBounds(i * RotateHelper::kStep).HalfSizeY());
  }
  // With the default distances, a reach of 3.5 puts the tray 4.5 away, and a reach of 2 gives the
  // minimum of 4. This must come before the fit, because Board reads the tray's distance from its
  // position.
  tray.GetNode().SetPosition(board.GetNode().Position() - kForward * std::max(minDistance, reach + distanceOffset));
  fit = FitToScreen(Rules(), Board(), Room());
  UpdateRotation(0);
}

void GameViewManager::UpdateRotation(float angle) {
  // BoardFit::Zoom turns the yaw into an array index, so it must not be negative.
  currentAngle = WrapDegrees(angle);
  const Quat rotation = AngleAxis(currentAngle, kUp);
  boardEntity->GetNode().SetRotation(rotation);
  for (const auto& slot : spawnerEntity->BoundingBoxes()) slot->GetNode().SetRotation(rotation);
  AimCamera();
}

void GameViewManager::SetTilt(float degrees) {
  tilt = degrees;
  AimCamera();
}

ViewRules GameViewManager::Rules() const {
  return {.defaultWidth = defaultWidth,
          .defaultHeight = defaultHeight,
          .sideRoom = sideRoom,
          .headroom = headroom,
          .trayReach = trayReach,
          .cameraSize = defaultCameraSize,
          .slant = restingSlant};
}

FramedBoard GameViewManager::Board() const {
  return {.map = boardEntity->GetMap(),
          .trayDistance = boardEntity->GetNode().Position().z - spawnerEntity->GetNode().Position().z};
}

ScreenRoom GameViewManager::Room() const {
  ScreenRoom room{.size = Screen::Size(), .cameraArea = camera->ScreenArea()};
  if (playArea) room.playArea = ScreenRoom::PlayArea{playArea->Size(), playArea->WorldRect().Center()};
  return room;
}

std::vector<float> GameViewManager::MeasureStacks() const {
  std::vector<float> heights;
  for (const auto& cell : boardEntity->TileEntities()) heights.push_back(cell->Count() * BoardHelper::kPieceHeight);
  return heights;
}

void GameViewManager::FollowStacks() {
  if (!boardEntity || !playArea) return;
  // Copied, since the ease overwrites `stackHeights`. If an earlier ease is cut short, these are
  // its half-way heights, and the camera goes on from there without a jump.
  const std::vector<float> from = stackHeights;
  const std::vector<float> to = MeasureStacks();
  reframing.Kill();
  const auto top = [&](const std::vector<float>& heights) {
    return TopOfView(Rules(), fit, Board(), Room(), currentAngle, heights);
  };
  // Heights affect the pose only through this top, so when it is unchanged the new heights can be
  // taken at once, with no camera move.
  if (top(from) == top(to)) {
    stackHeights = to;
    return;
  }
  reframing = tween::Value(boardEntity, 0, 1, kReframeSeconds, [this, from, to](float share) {
    for (std::size_t i = 0; i < to.size(); ++i) stackHeights[i] = std::lerp(from[i], to[i], share);
    AimCamera();
  });
  reframing.SetEase(Ease::InOutSine);
}

void GameViewManager::AimCamera() {
  const CameraPose pose = Frame(Rules(), fit, Board(), Room(), currentAngle, tilt, stackHeights);
  Node& eye = camera->GetNode();
  eye.SetRotation(pose.rotation);
  camera->SetOrthographicSize(pose.orthographicSize);
  // Without a play area the pose has no position, and the camera stays where it stands.
  if (pose.position) eye.SetPosition(boardEntity->GetNode().Position() + *pose.position);
}

void GameViewManager::Refit() {
  // A resize may come before the first board. Without a play area the fit does not depend on the
  // screen.
  if (!boardEntity || !playArea) return;
  fit = FitToScreen(Rules(), Board(), Room());
  AimCamera();
}

void ResizeCamera::SetInitOrthographicSize(Vec2 bound) {
  const Vec2 kDefaultRoom(5, 5.5f);
  // A bound of 6 by 5.5 gives 6 / 5 = 1.2 times the default size; smaller bounds keep the default.
  camera->SetOrthographicSize(defaultSize * Excess(bound, kDefaultRoom));
}

void ResizeCamera::OnStart() {
  camera = Camera::Main();
  defaultSize = camera->OrthographicSize();
}

bool ResizeCamera::OnSignal(const LevelSignal& signal) {
  // Until OnStart has found the camera and its size, signals change nothing.
  if (camera) SetInitOrthographicSize(signal.bound);
  return true;
}

}  // namespace zantrix
