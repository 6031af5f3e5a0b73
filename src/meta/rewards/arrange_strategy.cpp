/*
 * Splits the items into rows and places each row on an arc, taking its angles from one of two
 * tables, for odd and for even lengths. Both tables are built once for the longest row. A shorter
 * row uses the front of its table and still comes out symmetric, because the angles are stored in
 * right and left pairs.
 */
#include "meta/rewards/arrange_strategy.h"

#include <algorithm>
#include <cmath>

namespace zantrix {
namespace {

// Rounds the places down to an even number: 60 degrees and 3 places give a step of 30, so a full
// row spans -30 to 30. The lower bound of 1 avoids a division by zero for a single place.
float AngleStep(float maxAngle, int maxPosInCircle) { return maxAngle / std::max(maxPosInCircle / 2 * 2, 1); }

}  // namespace

std::vector<Vec2> ArrangeStrategy::GetRadiusArrange(int amountPoint, float radius, float deltaPos, float maxRangeAngle,
                                                    int maxPosInCircle) {
  const auto odd = GetAnglesOddIndex(maxRangeAngle, maxPosInCircle);
  const auto even = GetAnglesEvenIndex(maxRangeAngle, maxPosInCircle);

  std::vector<int> rows;
  // With 3 to a row, 10 items become rows of 3, 3, 2 and 2.
  for (; amountPoint > maxPosInCircle * (maxPosInCircle + 1) / 2; amountPoint -= maxPosInCircle) {
    rows.push_back(maxPosInCircle);
  }
  for (const int length : Arrangement(amountPoint, maxPosInCircle)) rows.push_back(length);

  std::vector<Vec2> positions;
  float y = GetYStartPos(static_cast<int>(rows.size()), deltaPos);
  for (const int length : rows) {
    const auto& angles = length % 2 == 1 ? odd : even;
    for (int i = 0; i < length; ++i) positions.push_back(GetCoordinate(angles[i], radius) + Vec2(0, y));
    y -= deltaPos;
  }
  return positions;
}

std::vector<float> ArrangeStrategy::GetAnglesOddIndex(float maxAngle, int maxPosInCircle) {
  const float step = AngleStep(maxAngle, maxPosInCircle);
  std::vector<float> angles{0};
  for (int i = 1; i <= (maxPosInCircle - 1) / 2; ++i) angles.insert(angles.end(), {i * step, -i * step});
  return angles;
}

std::vector<float> ArrangeStrategy::GetAnglesEvenIndex(float maxAngle, int maxPosInCircle) {
  const float step = AngleStep(maxAngle, maxPosInCircle);
  std::vector<float> angles;
  for (int i = 0; i < maxPosInCircle / 2; ++i) {
    const float angle = (i + 0.5f) * step;
    angles.insert(angles.end(), {angle, -angle});
  }
  return angles;
}

std::vector<int> ArrangeStrategy::Arrangement(int amount, int maxIndexInCircle) {
  if (amount <= maxIndexInCircle) return {amount};
  std::vector<int> rows;
  for (; amount > 2 * maxIndexInCircle; amount -= maxIndexInCircle) rows.push_back(maxIndexInCircle);
  // The upper row takes the odd item: 5 splits into 3 and 2.
  rows.insert(rows.end(), {(amount + 1) / 2, amount / 2});
  return rows;
}

Vec2 ArrangeStrategy::GetCoordinate(float angleInDegrees, float radius) {
  const float radians = glm::radians(angleInDegrees);
  // Sine gives x because angles start from straight up: 0 degrees is (0, radius).
  return radius * Vec2(std::sin(radians), std::cos(radians));
}

// 3 rows at a distance of 350 start at 350, then go on to 0 and -350.
float ArrangeStrategy::GetYStartPos(int rowAmount, float deltaPos) { return (rowAmount - 1) * deltaPos * 0.5f; }

}  // namespace zantrix
