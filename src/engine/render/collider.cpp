/*
 * Finds the nearest box that a ray enters. Raycast asks each collider in the roster, which they
 * join and leave as they are enabled and disabled, and DistanceAlong tests one box in its node's
 * space.
 */
#include "engine/render/collider.h"

#include <limits>

#include "engine/render/roster.h"

namespace engine {

std::optional<RayHit> Collider::Raycast(const Ray& ray) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Roster<Collider>::All()) {
    const std::optional<float> distance = collider->DistanceAlong(ray);
    if (distance && (!nearest || *distance < nearest->distance)) nearest = {collider, ray.At(*distance), *distance};
  }
  return nearest;
}

void Collider::OnEnable() { Roster<Collider>::Join(*this); }

void Collider::OnDisable() { Roster<Collider>::Leave(*this); }

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
  const Mat4& toWorld = GetNode().WorldMatrix();
  // A node scaled to nothing along an axis has no inverse, so its box cannot be hit.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
  // Left unnormalised, so that a distance found here also holds along the world ray.
  const Vec3 direction = toLocal * Vec4(ray.direction, 0);
  const Vec3 half = glm::abs(size) / 2.0f;

  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    // The face where the ray leaves, whichever way it runs. With half = 1, origin -3 and direction
    // 1, it enters at 2 and leaves at 4.
    const float toFace = std::copysign(half[axis], direction[axis]);
    enter = std::max(enter, (-toFace - origin[axis]) / direction[axis]);
    leave = std::min(leave, (toFace - origin[axis]) / direction[axis]);
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace engine
