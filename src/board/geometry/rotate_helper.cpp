/*
 * Snaps yaws to multiples of kStep and works out how much wider a turned board is than at rest.
 * The width comes either from the turned Bound rectangle or from the cells, whose columns are
 * counted at the two resting angles around the yaw and then blended. Cells are turned in cube
 * coordinates, where a step is a mere shuffle of signs and axes.
 */
#include "board/geometry/rotate_helper.h"

#include <algorithm>
#include <cmath>

namespace zantrix {

using namespace engine;

namespace {

constexpr float kHalfTurn = 180;

float StepBelow(float angle) { return RotateHelper::kStep * std::trunc(angle / RotateHelper::kStep); }

/// The width of a rectangle that is turned by `angle`.
float CalculateNewWidth(float angle, IVec2 bound) {
  // Turns of 30 and 150 degrees give equal widths, so both fold to 30. A 4 by 3 bound has a
  // diagonal of 5 and comes out 4 wide at 0 degrees, 3 wide at 90.
  const float withinHalfTurn = std::fmod(angle, kHalfTurn);
  const float turn = glm::radians(std::min(withinHalfTurn, kHalfTurn - withinHalfTurn));
  return glm::length(Vec2(bound)) * std::abs(std::cos(turn - std::atan2(bound.y, bound.x)));
}

}  // namespace

Quat RotateHelper::GetNearestAngle(float currentAngle) {
  // A yaw of 90 is 30 past 60 and goes back to 60, while 91 goes on to 120.
  return GetBoundAngle(currentAngle, currentAngle - StepBelow(currentAngle) <= kStep / 2);
}

Quat RotateHelper::GetBoundAngle(float currentAngle, bool getPrevBound) {
  return AngleAxis(StepBelow(currentAngle) + (getPrevBound ? 0 : kStep), kUp);
}

float RotateHelper::GetOrthographicOffset(float rotateAngle, const Map& map) {
  return kCameraZoomStrategy == ZoomStrategy::RectBound ? CalculateOrthographicOffset(rotateAngle, map.Bound)
                                                        : CalculateOrthographicOffset(rotateAngle, map);
}

float RotateHelper::CalculateOrthographicOffset(float rotateAngle, IVec2 bound) {
  return CalculateNewWidth(rotateAngle, bound) / bound.x - 1;
}

float RotateHelper::CalculateOrthographicOffset(float rotateAngle, const Map& map) {
  return GetExactBoardWidth(map.Tiles, rotateAngle) / map.Bound.x - 1;
}

int RotateHelper::GetBoardWidth(const Tiles& tiles, float angle) {
  if (tiles.empty()) return 0;
  // The width repeats after a half turn, so 240 degrees needs one step, like 60. A non-finite
  // angle must not reach the cast to int, which would be undefined.
  const int turns = std::isfinite(angle) ? static_cast<int>(std::fmod(angle, kHalfTurn) / kStep) : 0;
  std::vector<int> columns;
  for (const auto& tile : tiles) {
    // Rows count upwards on the board but downwards in the odd-q layout, hence the flipped sign.
    columns.push_back(Cube2OffsetOddQ(RotateClockwise(OffsetOddQ2Cube(tile->coordinate * IVec2(1, -1)), turns)).x);
  }
  const auto [first, last] = std::ranges::minmax(columns);
  return last - first + 1;
}

float RotateHelper::GetExactBoardWidth(const Tiles& tiles, float rotateAngle) {
  const float angle = std::fmod(rotateAngle, kHalfTurn);
  const float below = StepBelow(angle);
  const float from = GetBoardWidth(tiles, below);
  const float to = GetBoardWidth(tiles, below + kStep);
  const float t = std::abs(angle - below) / kStep;
  // Between two equal widths the corners swing out by up to a column.
  return from == to ? from + 2 * std::min(t, 1 - t) : std::lerp(from, to, t);
}

IVec3 RotateHelper::OffsetOddQ2Cube(IVec2 coordinate) {
  // Column 3, row 2 becomes (3, 1, -4); the three parts sum to 0, and Cube2OffsetOddQ brings back
  // row 2.
  const int y = coordinate.y - (coordinate.x - (coordinate.x & 1)) / 2;
  return {coordinate.x, y, -coordinate.x - y};
}

IVec2 RotateHelper::Cube2OffsetOddQ(IVec3 cube) { return {cube.x, cube.y + (cube.x - (cube.x & 1)) / 2}; }

IVec3 RotateHelper::RotateClockwise(IVec3 cube, int step) {
  for (; step > 0; --step) cube = {-cube.y, -cube.z, -cube.x};
  return cube;
}

}  // namespace zantrix
