#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zantrix {

/// The outline of a cell on the ground plane, and the way from the screen to that plane.
struct Hexagon {
  using Outline = std::array<engine::Vec3, 6>;

  /// Anticlockwise as seen from above, from the corner on the x axis.
  static Outline Vertices(float radius) { return Vertices(engine::Vec3(0), radius); }
  static Outline Vertices(engine::Vec3 position, float radius) {
    return Vertices(position, engine::kNoRotation, radius);
  }
  static Outline Vertices(engine::Vec3 position, engine::Quat rotation, float radius);
  /// Heights are ignored, and an edge counts as inside.
  static bool IsInsideOxz(const Outline& vertices, engine::Vec3 point);

  /// What lies at `height` under a screen position.
  static engine::Vec3 OxzRayCast(const engine::Camera& camera, engine::Vec2 screenPosition, float height);
  /// The point at `height` on the line through two points.
  static engine::Vec3 Linear(engine::Vec3 from, engine::Vec3 through, float height);
};

}  // namespace zantrix
