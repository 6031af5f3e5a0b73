/*
 * Turns the board by a drag around its centre and eases it to a resting angle when the gesture
 * ends. On the press, both gestures record how the board's yaw differs from the pointer's
 * direction, and each update adds that difference back. RotateLevel2 passes an eased angle to the
 * game view, while RotateLevel sets the board, the tray slots and the camera size itself. Create
 * comes before the press, as it supplies the camera.
 */
#include "board/input/rotate_level.h"

#include <cmath>

#include "board/geometry/rotate_helper.h"
#include "board/level_manager.h"
#include "board/view/game_view_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace zantrix {
namespace {

/// Within this distance of the board's centre the pointer has no direction.
constexpr float kDeadRadius = 0.3f;
/// The part of the way to the pointer that the board makes up in a frame.
constexpr float kFollow = 0.1f;
constexpr float kZoomScale = 3.6f;

bool OverRotationArea(const Camera& camera) {
  const Ref<Node> node = NodeUnderPointer(camera);
  return node && node->Get<RotatableBox>() && LevelManager::CurrentBoard();
}

float YawOf(const BoardEntity& board) { return board.GetNode().Euler().y; }

const std::vector<Ref<BoundingBox>>& Slots() { return LevelManager::Instance()->GetSpawnerEntity()->BoundingBoxes(); }

}  // namespace

// The flag is cleared as it is read, so a release that follows an interruption gets an empty tween
// and starts no second snap.
Tween RotateGesture::Interrupt() { return std::exchange(isRotating, false) && boardEntity ? RotateBack() : Tween(); }

bool RotateLevel2::Is(const Camera& camera) {
  return OverRotationArea(camera) && TryGetTargetRotation(camera, LevelManager::CurrentBoard()->GetNode().Position());
}

IMouseInput& RotateLevel2::Create(Camera& viewer) {
  camera = viewer;
  boardEntity = LevelManager::CurrentBoard();
  gameViewManager = LevelManager::Instance()->GetGameViewManager();
  // Finishes a snap still running on the game view, which would otherwise go on writing angles
  // against the drag.
  tween::Complete(gameViewManager);
  return *this;
}

std::optional<Quat> RotateLevel2::TryGetTargetRotation(const Camera& camera, Vec3 boardPosition) {
  // Height is dropped so that only yaw remains; the length check also keeps a zero vector from
  // being normalized.
  const Vec3 direction = (PointerOnPlane(camera) - boardPosition) * Vec3(1, 0, 1);
  if (glm::length(direction) < kDeadRadius) return std::nullopt;
  return LookRotation(glm::normalize(direction));
}

void RotateLevel2::OnMouseDown() {
  const auto pointer = TryGetTargetRotation(*camera, boardEntity->GetNode().Position());
  if (!pointer) return;
  targetRotation = boardEntity->GetNode().Rotation();
  // With the board at yaw 90 and the pointer at 30 the offset is 60: the press causes no jump, and
  // a pointer at 50 asks for 110.
  rotationOffset = glm::inverse(*pointer) * targetRotation;
  isRotating = true;
}

void RotateLevel2::OnUpdate() {
  if (!isRotating || !boardEntity) return;
  const Node& board = boardEntity->GetNode();
  if (const auto pointer = TryGetTargetRotation(*camera, board.Position())) targetRotation = *pointer * rotationOffset;
  gameViewManager->UpdateRotation(ToEuler(glm::slerp(board.Rotation(), targetRotation, kFollow)).y);
}

Tween RotateLevel2::RotateBack() {
  // The rest angle is not wrapped: with a step of 60, yaw 350 rests at 360, 10 degrees on, rather
  // than turning back to 0.
  const float yaw = gameViewManager->CurrentAngle();
  // An exact half goes to the even step.
  const float rest = std::nearbyint(yaw / RotateHelper::kStep) * RotateHelper::kStep;
  return tween::Value(gameViewManager, yaw, rest, kSnapSeconds,
                      [view = gameViewManager](float angle) { view->UpdateRotation(angle); });
}

bool RotateLevel::Is(const Camera& camera) { return OverRotationArea(camera); }

IMouseInput& RotateLevel::Create(Camera& viewer) {
  camera = viewer;
  return *this;
}

void RotateLevel::OnMouseDown() {
  boardEntity = LevelManager::CurrentBoard();
  if (!boardEntity) return;
  angleOffset = YawOf(*boardEntity) - PointerAngle();
  isRotating = true;
}

void RotateLevel::OnUpdate() {
  if (!isRotating || !boardEntity) return;
  const float yaw = WrapDegrees(PointerAngle() + angleOffset);
  // Set before the board turns, because SizeAt measures from the board's present yaw and would
  // find no growth afterwards.
  camera->SetOrthographicSize(SizeAt(yaw));
  boardEntity->GetNode().SetEuler(kUp * yaw);
  for (const auto& slot : Slots()) slot->GetNode().SetEuler(kUp * yaw);
}

Tween RotateLevel::RotateBack() {
  const Quat rest = RotateHelper::GetNearestAngle(YawOf(*boardEntity));
  Sequence snap;
  snap.Append(tween::LocalOrient(boardEntity->GetNode(), rest, kSnapSeconds));
  for (const auto& slot : Slots()) snap.Join(tween::LocalOrient(slot->GetNode(), rest, kSnapSeconds));
  return snap.Join(tween::Value(camera, camera->OrthographicSize(), SizeAt(ToEuler(rest).y), kSnapSeconds,
                                [viewer = camera](float size) { viewer->SetOrthographicSize(size); }));
}

float RotateLevel::PointerAngle() const {
  const Vec3 direction = PointerOnPlane(*camera) - boardEntity->GetNode().Position();
  // Zero along +z and 90 along +x, in degrees.
  return glm::degrees(std::atan2(direction.x, direction.z));
}

float RotateLevel::SizeAt(float yaw) const {
  const Map& map = boardEntity->GetMap();
  // Only the change in offset is added to the present size: going from 1 to 1.5 adds 0.5 * 3.6 =
  // 1.8.
  const float growth =
      RotateHelper::GetOrthographicOffset(yaw, map) - RotateHelper::GetOrthographicOffset(YawOf(*boardEntity), map);
  return camera->OrthographicSize() + growth * kZoomScale;
}

}  // namespace zantrix
