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
/// The share of a tall screen's spare height that is left between the tray and the power-ups; the rest goes above the
/// board, so that the tray stays close to the buttons that act on it.
constexpr float kSpareBelowTray = 0.25f;
/// Steeper than this, stacks would look flat.
constexpr float kMostSteepening = 18;
constexpr float kSteepeningStep = 1;

/// How many times `room` a size needs; at least 1.
float Excess(Vec2 size, Vec2 room) { return std::max({1.0f, size.x / room.x, size.y / room.y}); }

}  // namespace

void GameViewManager::OnCreate() {
  defaultCameraSize = camera->OrthographicSize();
  restingSlant = camera->GetNode().Rotation();
  Screen::OnResized.Subscribe(this, [this] { Refit(); });
  MessageBus::Subscribe<BoardSignal>(this, [this](const BoardSignal&) { FollowStacks(); });
}

void GameViewManager::Initialize(BoardEntity& board, SpawnerEntity& tray) {
  tween::Kill(this);
  reframing.Kill();
  tilt = 0;
  steepening = 0;
  boardEntity = board;
  spawnerEntity = tray;
  stackHeights = MeasureStacks();
  float reach = 0;
  for (int i = 0; i <= NUM_ANGLE; ++i) {
    boundsByRotation[i] = board.GetMap().GetBounds(i % NUM_ANGLE * RotateHelper::kStep);
    reach = std::max(reach, boundsByRotation[i].HalfSizeY());
  }
  tray.GetNode().SetPosition(board.GetNode().Position() - kForward * std::max(minDistance, reach + distanceOffset));
  if (playArea) FitToPlayArea();
  UpdateRotation(0);
}

void GameViewManager::UpdateRotation(float angle) {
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

float GameViewManager::Zoom(float angle) const {
  const int step = std::min(static_cast<int>(angle / RotateHelper::kStep), NUM_ANGLE - 1);
  const Vec2 size =
      glm::mix(boundsByRotation[step].Size(), boundsByRotation[step + 1].Size(), angle / RotateHelper::kStep - step);
  return Excess(size, {defaultWidth, defaultHeight});
}

void GameViewManager::FitToPlayArea() {
  float leastZoom = Zoom(0);
  for (int step = 1; step < NUM_ANGLE; ++step) leastZoom = std::min(leastZoom, Zoom(step * RotateHelper::kStep));
  // Steeper only until the board's depth, rather than its width at some turn, is what fills the play area.
  for (steepening = 0;; steepening += kSteepeningStep) {
    FitAtSlant();
    const float visible = 2 * leastZoom * defaultCameraSize * playArea->Size().y / Screen::Size().y;
    if (steepening >= kMostSteepening || visible <= content.Size().y * (1 + 1e-3f)) break;
  }
}

void GameViewManager::FitAtSlant() {
  constexpr int kSampleDegrees = 3;
  const Map& map = boardEntity->GetMap();
  const Vec3 screenUp = Slant() * kUp;
  const Vec2 room = playArea->Size();

  float reach = 0;
  for (const auto& tile : map.Tiles) reach = std::max(reach, glm::length(map.PositionOf(*tile)) + BoardHelper::kRadius);
  const float trayEdge = spawnerEntity->GetNode().Position().z - boardEntity->GetNode().Position().z - trayReach.y;
  content = {{0, trayEdge * screenUp.z}, {0, reach * screenUp.z + headroom * screenUp.y}};

  // Between two resting angles a board's corners swing out further than at either.
  defaultCameraSize = 0;
  for (int angle = 0; angle < 360; angle += kSampleDegrees) {
    const float width = 2 * std::max(map.GetBounds(angle).HalfSizeX() + sideRoom, trayReach.x);
    const float worldPerUnit = std::max(width / room.x, content.Size().y / room.y);
    defaultCameraSize = std::max(defaultCameraSize, worldPerUnit * Screen::Size().y / 2 / Zoom(angle));
  }
}

float GameViewManager::VisibleHeight() const {
  return 2 * Zoom(currentAngle) * defaultCameraSize * playArea->Size().y / Screen::Size().y;
}

std::vector<float> GameViewManager::MeasureStacks() const {
  std::vector<float> heights;
  for (const auto& cell : boardEntity->TileEntities()) heights.push_back(cell->Count() * BoardHelper::kPieceHeight);
  return heights;
}

float GameViewManager::TopOfView(const std::vector<float>& heights) const {
  const Vec3 screenUp = Slant() * kUp;
  const Quat turn = AngleAxis(currentAngle, kUp);
  const Map& map = boardEntity->GetMap();
  const float spare = std::max(0.0f, VisibleHeight() - content.Size().y);
  float top = content.max.y + spare * (1 - kSpareBelowTray);
  for (int i = 0; i < map.Size(); ++i) {
    const Vec3 farEdge = turn * map.PositionOf(*map.Tiles[i]) + kForward * BoardHelper::kRadius + kUp * heights[i];
    top = std::max(top, glm::dot(farEdge, screenUp));
  }
  return top;
}

void GameViewManager::FollowStacks() {
  if (!boardEntity || !playArea) return;
  const std::vector<float> from = stackHeights;
  const std::vector<float> to = MeasureStacks();
  reframing.Kill();
  if (TopOfView(from) == TopOfView(to)) {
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
  const float size = Zoom(currentAngle) * defaultCameraSize;
  Node& eye = camera->GetNode();
  eye.SetRotation(Slant() * AngleAxis(tilt, kRight));
  if (!playArea) return camera->SetOrthographicSize(size);

  // A tall stack first takes what room is spare below the tray, and only then does the camera zoom out.
  const float top = TopOfView(stackHeights);
  const float height = std::max(VisibleHeight(), top - content.min.y);
  camera->SetOrthographicSize(size * height / VisibleHeight());
  const Vec3 middle = boardEntity->GetNode().Position() + eye.Rotation() * Vec3(0, top - height / 2, 0);
  const float depth = camera->WorldToScreen(middle).z;
  eye.SetPosition(eye.Position() + middle - camera->ScreenToWorld(playArea->WorldRect().Center(), depth));
}

void GameViewManager::Refit() {
  if (!boardEntity || !playArea) return;
  FitToPlayArea();
  AimCamera();
}

void ResizeCamera::SetInitOrthographicSize(Vec2 bound) {
  const Vec2 kDefaultRoom(5, 5.5f);
  camera->SetOrthographicSize(defaultSize * Excess(bound, kDefaultRoom));
}

void ResizeCamera::OnStart() {
  camera = Camera::Main();
  defaultSize = camera->OrthographicSize();
}

bool ResizeCamera::OnSignal(const LevelSignal& signal) {
  if (camera) SetInitOrthographicSize(signal.bound);
  return true;
}

}  // namespace zantrix
