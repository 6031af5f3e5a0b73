/*
 * Samples a quadratic curve whose sideways pull comes from `Bulge`. `Draw` tries control points
 * from the most bowed to the straight one, lets `Sample` turn each into points, and hands the
 * first set that fits to the `LineRenderer`.
 */
#include "level/tutorials/bezier_line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ribbon.h"

namespace zantrix {
namespace {

/// How far sideways the arc is pulled, so that even a way straight ahead is seen to curve.
float Bulge(float dx) {
  constexpr float kStraightAhead = 1.2f;
  constexpr float kNearlyAhead = 1.5f;
  constexpr float kRounding = 1e-4f;
  if (std::abs(dx) < kRounding) return kStraightAhead;
  // A dx of 0.4 pulls by 1.1 and -0.4 by -1.1; past 1 the pull is dx itself.
  return std::abs(dx) <= 1 ? std::copysign(kNearlyAhead - std::abs(dx), dx) : dx;
}

}  // namespace

std::vector<Vec3> BezierLineRenderer::Draw(Vec3 start, Vec3 end, const std::function<bool(Vec3)>& fits) {
  constexpr int kEasings = 8;
  const Vec3 bowed(start.x + end.x + Bulge(end.x - start.x), height, (start.z + end.z) / 2);
  const Vec3 straight((start.x + end.x) / 2, height, bowed.z);
  std::vector<Vec3> points;
  for (int easing = 0; easing <= kEasings; ++easing) {
    points = Sample(start, glm::mix(bowed, straight, static_cast<float>(easing) / kEasings), end);
    // When nothing fits, the ninth and last try, the straight one, is drawn all the same.
    if (!fits || std::ranges::all_of(points, fits)) break;
  }
  LineRenderer& line = *Get<LineRenderer>();
  line.SetEnabled(true);
  line.SetPoints(points);
  return points;
}

std::vector<Vec3> BezierLineRenderer::Sample(Vec3 start, Vec3 control, Vec3 end) const {
  std::vector<Vec3> points;
  for (int i = 0; vertexCount > 0 && i <= vertexCount; ++i) {
    // `vertexCount` is a float, so this does not truncate: 12 gives 13 points, from t = 0 to 1.
    const float t = i / vertexCount;
    points.push_back(glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t));
  }
  if (hideVertex < std::ssize(points)) points.resize(points.size() - hideVertex);
  return points;
}

void BezierLineRenderer::Hide() { Get<LineRenderer>()->SetEnabled(false); }

}  // namespace zantrix
