#pragma once

#include <vector>

#include "engine/tween/tweens.h"

namespace engine {

/// A line through points, walked at an even pace.
class EvenPath {
 public:
  /// There is at least one point.
  EvenPath(std::vector<Vec3> points, PathShape shape);

  /// The point after a share of the whole length, which is clamped to [0, 1].
  Vec3 At(float progress) const;

 private:
  /// How many chords measure the stretch between two points.
  static constexpr int kResolution = 10;

  /// `place` counts stretches from the start.
  Vec3 PointAt(float place) const;

  std::vector<Vec3> points;
  PathShape shape;
  /// The length up to each chord's end, after a leading 0.
  std::vector<float> lengths;
};

}  // namespace engine
