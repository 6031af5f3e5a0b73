#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
};

/// A box, in its node's space, that rays can hit while it is enabled.
class Collider : public Component {
 public:
  /// The nearest hit on any collider. A ray does not hit a box that it starts in.
  static std::optional<RayHit> Raycast(const Ray& ray);

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::optional<float> DistanceAlong(const Ray& ray) const;

  Vec3 center;
  Vec3 size{1};

  FIELDS(Collider, (Component), center, size)
};

}  // namespace engine
