#pragma once

#include "engine/core/component.h"

namespace engine {

/// An orthographic view of the world along its node's z axis. Screen points are in `Screen` units.
class Camera : public Component {
 public:
  /// The first enabled camera that is marked `main`; null when there is none.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  void SetMain(bool value) { main = value; }
  float Aspect() const;

  /// The z of a screen point is its distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 point, float depth = 0) const;
  Ray ScreenToRay(Vec2 point) const;
  /// From the world to a picture of this size, in its units from the bottom left, with the distance as z.
  Mat4 WorldToPicture(Vec2 size) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize = 5;
  bool main = true;

  FIELDS(Camera, (Component), orthographicSize, main)
};

}  // namespace engine
