/*
 * Turns a line of points into a strip of triangles that faces the player and fades out at its
 * sides. A trail collects its points in late updates, newest first, and hands them to the same
 * drawing.
 */
#include "engine/render/ribbon.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/facing.h"

namespace engine {

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec3> points) const {
  if (points.size() < 2) return;
  const Vec3 view = FacingPlayer(GetNode()) * kForward;
  // Places across the band, as parts of half the width: a softness of 0.3 gives -1, -0.7, 0.7 and
  // 1, with no fading between the inner two.
  const std::array lanes{-1.0f, softness - 1, 1 - softness, 1.0f};
  constexpr int kLanes = lanes.size();
  const std::size_t last = points.size() - 1;

  std::vector<DrawList::Vertex> vertices;
  std::vector<int> triangles;
  for (std::size_t i = 0; i <= last; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(last);
    // Taken between both neighbours, to even out corners; an end stands in for the neighbour it
    // lacks.
    const Vec3 heading = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
    const Vec3 across = Normalized(glm::cross(heading, view)) * (glm::mix(width.x, width.y, along) / 2);
    const Color color = GetColor() * Color::Mix(startColor, endColor, along);
    for (int lane = 0; lane < kLanes; ++lane) {
      const int here = static_cast<int>(vertices.size());
      const int back = here - kLanes;
      const bool outer = lane == 0 || lane == kLanes - 1;
      vertices.push_back({points[i] + across * lanes[lane], {}, outer ? color.WithAlpha(0) : color});
      if (i > 0 && lane > 0) triangles.insert(triangles.end(), {here, back, back - 1, here, back - 1, here - 1});
    }
  }
  list.style.transform = Mat4(1);
  list.AddTriangles({}, vertices, triangles);
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time::Now();
  const Vec3 position = GetNode().Position();
  while (!marks.empty() && now - marks.back().time > time) marks.pop_back();
  // A resting node adds nothing, so its trail shortens until fewer than two points are left and
  // nothing is drawn.
  if (marks.empty() || marks.front().position != position) marks.push_front({position, now});
}

void TrailRenderer::Draw(DrawList& list, const Rect&) const {
  std::vector<Vec3> points;
  for (const Mark& mark : marks) points.push_back(mark.position);
  DrawThrough(list, points);
}

}  // namespace engine
