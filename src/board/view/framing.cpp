#include "board/view/framing.h"

#include "board/geometry/board_helper.h"
#include "board/geometry/rotate_helper.h"

namespace zantrix {
namespace {

using engine::AngleAxis;
using engine::Quat;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// The share of a tall screen's spare height that is left between the tray and the power-ups; the rest goes above the
/// board, so that the tray stays close to the buttons that act on it.
constexpr float kSpareBelowTray = 0.25f;
/// Steeper than this, stacks would look flat.
constexpr float kMostSteepening = 18;
constexpr float kSteepeningStep = 1;
/// Between two resting angles a board's corners swing out further than at either.
constexpr int kSampleDegrees = 3;
/// From the camera to the board, along its axis. An orthographic view looks the same from any distance.
constexpr float kEyeDistance = 20;

Quat Slant(const ViewRules& rules, const BoardFit& fit) {
  return rules.slant * AngleAxis(fit.steepening, engine::kRight);
}

/// The play area's height in the world, at the zoom that the cells ask for at a yaw.
float VisibleHeight(const ViewRules& rules, const BoardFit& fit, const ScreenRoom& screen, float angle) {
  return 2 * fit.Zoom(angle, rules) * fit.defaultCameraSize * screen.playArea->size.y / screen.size.y;
}

/// What must stay in view at the fit's slant, and the least default size that keeps it in the play area.
void FitAtSlant(const ViewRules& rules, const FramedBoard& board, const ScreenRoom& screen, BoardFit& fit) {
  const Map& map = board.map;
  const Vec3 screenUp = Slant(rules, fit) * engine::kUp;
  const Vec2 room = screen.playArea->size;

  float reach = 0;
  for (const auto& tile : map.Tiles) reach = std::max(reach, glm::length(map.PositionOf(*tile)) + BoardHelper::kRadius);
  const float trayEdge = -board.trayDistance - rules.trayReach.y;
  fit.content = {{0, trayEdge * screenUp.z}, {0, reach * screenUp.z + rules.headroom * screenUp.y}};

  fit.defaultCameraSize = 0;
  for (int angle = 0; angle < 360; angle += kSampleDegrees) {
    const float width = 2 * std::max(map.GetBounds(angle).HalfSizeX() + rules.sideRoom, rules.trayReach.x);
    const float worldPerUnit = std::max(width / room.x, fit.content.Size().y / room.y);
    fit.defaultCameraSize = std::max(fit.defaultCameraSize, worldPerUnit * screen.size.y / 2 / fit.Zoom(angle, rules));
  }
}

}  // namespace

float Excess(Vec2 size, Vec2 room) { return std::max({1.0f, size.x / room.x, size.y / room.y}); }

float BoardFit::Zoom(float angle, const ViewRules& rules) const {
  const int step = std::min(static_cast<int>(angle / RotateHelper::kStep), NUM_ANGLE - 1);
  const Vec2 size =
      glm::mix(boundsByRotation[step].Size(), boundsByRotation[step + 1].Size(), angle / RotateHelper::kStep - step);
  return Excess(size, {rules.defaultWidth, rules.defaultHeight});
}

BoardFit FitToScreen(const ViewRules& rules, const FramedBoard& board, const ScreenRoom& screen) {
  BoardFit fit;
  for (int i = 0; i <= BoardFit::NUM_ANGLE; ++i) {
    fit.boundsByRotation[i] = board.map.GetBounds(i % BoardFit::NUM_ANGLE * RotateHelper::kStep);
  }
  fit.defaultCameraSize = rules.cameraSize;
  if (!screen.playArea) return fit;

  float leastZoom = fit.Zoom(0, rules);
  for (int step = 1; step < BoardFit::NUM_ANGLE; ++step) {
    leastZoom = std::min(leastZoom, fit.Zoom(step * RotateHelper::kStep, rules));
  }
  // Steeper only until the board's depth, rather than its width at some turn, is what fills the play area.
  for (fit.steepening = 0;; fit.steepening += kSteepeningStep) {
    FitAtSlant(rules, board, screen, fit);
    const float visible = 2 * leastZoom * fit.defaultCameraSize * screen.playArea->size.y / screen.size.y;
    if (fit.steepening >= kMostSteepening || visible <= fit.content.Size().y * (1 + 1e-3f)) break;
  }
  return fit;
}

float TopOfView(const ViewRules& rules, const BoardFit& fit, const FramedBoard& board, const ScreenRoom& screen,
                float angle, std::span<const float> stackHeights) {
  const Vec3 screenUp = Slant(rules, fit) * engine::kUp;
  const Quat turn = AngleAxis(angle, engine::kUp);
  const Map& map = board.map;
  const float spare = std::max(0.0f, VisibleHeight(rules, fit, screen, angle) - fit.content.Size().y);
  float top = fit.content.max.y + spare * (1 - kSpareBelowTray);
  for (int i = 0; i < map.Size(); ++i) {
    const Vec3 farEdge =
        turn * map.PositionOf(*map.Tiles[i]) + engine::kForward * BoardHelper::kRadius + engine::kUp * stackHeights[i];
    top = std::max(top, glm::dot(farEdge, screenUp));
  }
  return top;
}

CameraPose Frame(const ViewRules& rules, const BoardFit& fit, const FramedBoard& board, const ScreenRoom& screen,
                 float angle, float tilt, std::span<const float> stackHeights) {
  CameraPose pose{.rotation = Slant(rules, fit) * AngleAxis(tilt, engine::kRight),
                  .orthographicSize = fit.Zoom(angle, rules) * fit.defaultCameraSize};
  if (!screen.playArea) return pose;

  const float visible = VisibleHeight(rules, fit, screen, angle);
  const float top = TopOfView(rules, fit, board, screen, angle, stackHeights);
  const float height = std::max(visible, top - fit.content.min.y);
  pose.orthographicSize *= height / visible;
  // The middle of what must show goes to the middle of the play area.
  const Vec3 middle = pose.rotation * Vec3(0, top - height / 2, 0);
  const Rect area = screen.cameraArea;
  const Vec2 fromAxis = (screen.playArea->center - area.Center()) * (2 * pose.orthographicSize / area.Size().y);
  pose.position = middle - pose.rotation * Vec3(fromAxis, kEyeDistance);
  return pose;
}

}  // namespace zantrix
