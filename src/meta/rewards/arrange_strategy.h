#pragma once

#include <vector>

#include "framework/prelude.h"

namespace zantrix {

/// Lays items out in rows that each lie on a shallow arc. Angles are in degrees, clockwise from straight up.
class ArrangeStrategy {
 public:
  /// One position for each item. The first row is the highest, and the rows are centred about y = `radius`.
  static std::vector<Vec2> GetRadiusArrange(int amountPoint, float radius, float deltaPos, float maxRangeAngle,
                                            int maxPosInCircle);

  /// The angles of a row of odd length: the middle, then right and left in turn.
  static std::vector<float> GetAnglesOddIndex(float maxAngle, int maxPosInCircle);
  /// The angles of a row of even length: right and left in turn.
  static std::vector<float> GetAnglesEvenIndex(float maxAngle, int maxPosInCircle);
  /// The lengths of the rows: full ones, then two that share the rest evenly.
  static std::vector<int> Arrangement(int amount, int maxIndexInCircle);
  static Vec2 GetCoordinate(float angleInDegrees, float radius);
  static float GetYStartPos(int rowAmount, float deltaPos);
};

}  // namespace zantrix
