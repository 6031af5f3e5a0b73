/*
 * Pins down the arithmetic of a turning hexagonal board with worked numbers: resting angles, cube
 * coordinates, and the board's width and height at a given turn.
 */
#include "board/geometry/rotate_helper.h"

#include <gtest/gtest.h>

namespace zantrix {
namespace {

using namespace engine;

RotateHelper::Tiles TilesAt(std::initializer_list<IVec2> coordinates) {
  RotateHelper::Tiles tiles;
  for (const IVec2& coordinate : coordinates) tiles.emplace_back(std::make_shared<Tile>())->coordinate = coordinate;
  return tiles;
}

TEST(BoardGeometry, TheNearestRestingAngleRoundsHalvesDown) {
  // Resting angles are multiples of 60, and 90 lies halfway between 60 and 120. The remainder
  // compares modulo 360, so a result of -60 would also pass for 300.
  for (const auto& [yaw, rest] : {std::pair(90.0f, 60), {90.5f, 120}, {330, 300}, {331, 0}}) {
    EXPECT_NEAR(std::remainder(ToEuler(RotateHelper::GetNearestAngle(yaw)).y - rest, 360), 0, 0.01) << yaw;
  }
}

TEST(BoardGeometry, CubeCoordinatesTurnAndConvertBack) {
  EXPECT_EQ(RotateHelper::OffsetOddQ2Cube({3, 5}), IVec3(3, 4, -7));
  // The second cube number is row - (column - parity) / 2, here 0 - (-3 - 1) / 2 = 2. The parity
  // of -3 must count as 1, although -3 % 2 is -1 in C++.
  EXPECT_EQ(RotateHelper::OffsetOddQ2Cube({-3, 0}), IVec3(-3, 2, 1));
  EXPECT_EQ(RotateHelper::Cube2OffsetOddQ({-3, 2, 1}), IVec2(-3, 0));
  EXPECT_EQ(RotateHelper::RotateClockwise({1, 0, -1}, 1), IVec3(0, 1, -1));
}

TEST(BoardGeometry, WidthsFollowTheTurn) {
  const auto column = TilesAt({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(RotateHelper::GetBoardWidth(column, 180), 1);
  EXPECT_EQ(RotateHelper::GetBoardWidth(column, 60), 3);
  // 15 degrees is a quarter of a sixth turn, and 1.5 lies a quarter of the way from 1 to 3.
  EXPECT_FLOAT_EQ(RotateHelper::GetExactBoardWidth(column, 15), 1.5f);
  EXPECT_FLOAT_EQ(RotateHelper::GetExactBoardWidth(column, 90), 4);
  EXPECT_NEAR(RotateHelper::CalculateOrthographicOffset(270, IVec2(4, 6)), 0.5f, 1e-5);

  EXPECT_EQ(MapCalculator::GetHeightOfBoardInInnerRadius(column), Vec2(0, 2));
  EXPECT_EQ(MapCalculator::GetHeightOfBoardInInnerRadius(TilesAt({{1, 0}, {0, 2}})), Vec2(1, 1.5f));
}

}  // namespace
}  // namespace zantrix
