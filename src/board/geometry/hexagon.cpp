/*
 * Builds hexagon outlines, tests points against them and projects screen positions to a height.
 * The corner order from Vertices is what gives IsInsideOxz its sign.
 */
#include "board/geometry/hexagon.h"

#include "engine/render/camera.h"

namespace zantrix {

using namespace engine;

Hexagon::Outline Hexagon::Vertices(Vec3 position, Quat rotation, float radius) {
  static const Outline kCorners = [] {
    Outline corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = AngleAxis(-60.0f * i, kUp) * kRight;
    return corners;
  }();
  Outline vertices = kCorners;
  for (Vec3& vertex : vertices) vertex = position + rotation * vertex * radius;
  return vertices;
}

bool Hexagon::IsInsideOxz(const Outline& vertices, Vec3 point) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 from = vertices[i];
    const Vec3 to = vertices[(i + 1) % vertices.size()];
    // The cross product is negative when the point lies outside this edge; zero, on the edge,
    // passes.
    if ((from.z - to.z) * (point.x - from.x) + (to.x - from.x) * (point.z - from.z) < 0) return false;
  }
  return true;
}

Vec3 Hexagon::OxzRayCast(const Camera& camera, Vec2 screenPosition, float height) {
  const Ray ray = camera.ScreenToRay(screenPosition);
  return Linear(ray.origin, ray.At(2), height);
}

Vec3 Hexagon::Linear(Vec3 from, Vec3 through, float height) {
  // From height 10 through height 8 down to 0 the factor is 5. The two heights must differ.
  return from + (through - from) * ((height - from.y) / (through.y - from.y));
}

}  // namespace zantrix
