#pragma once

#include "board/data/map.h"

namespace zantrix {

/// The board under turns: its six resting angles, its width at an angle, and cube coordinates to turn cells in.
struct RotateHelper {
  using Tiles = std::vector<std::shared_ptr<Tile>>;
  /// Whether a turned board is measured by its bounding rectangle or by its cells.
  enum class ZoomStrategy { RectBound, ExactBound };

  static constexpr float kStep = 60;
  static constexpr ZoomStrategy kCameraZoomStrategy = ZoomStrategy::RectBound;

  /// The resting rotation nearest to a yaw in [0, 360); an exact half rounds down.
  static engine::Quat GetNearestAngle(float currentAngle);
  /// The resting rotation just below a yaw, or just above.
  static engine::Quat GetBoundAngle(float currentAngle, bool getPrevBound);

  /// How much wider than at rest, as a fraction, the board is at an angle.
  static float GetOrthographicOffset(float rotateAngle, const Map& map);
  static float CalculateOrthographicOffset(float rotateAngle, engine::IVec2 bound);
  static float CalculateOrthographicOffset(float rotateAngle, const Map& map);
  /// In columns, at the resting angle below `angle`.
  static int GetBoardWidth(const Tiles& tiles, float angle);
  static float GetExactBoardWidth(const Tiles& tiles, float rotateAngle);

  static engine::IVec3 OffsetOddQ2Cube(engine::IVec2 coordinate);
  static engine::IVec2 Cube2OffsetOddQ(engine::IVec3 cube);
  static engine::IVec3 RotateClockwise(engine::IVec3 cube, int step);
};

}  // namespace zantrix
