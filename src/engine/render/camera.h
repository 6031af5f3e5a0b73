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

  /// The part of the screen that the view is centred on and as high as.
  Rect ScreenArea() const;
  /// False while its frame is hidden.
  bool Shown() const { return !frame || frame->ActiveInTree(); }
  /// From the world to a picture in which the view takes up `area`, with the distance as z.
  Mat4 WorldToPicture(const Rect& area) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize = 5;
  bool main = true;
  /// An interface node to show the view in, in place of the whole screen. The world moves and scales with it.
  Ref<Node> frame;

  FIELDS(Camera, (Component), orthographicSize, main, frame)
};

}  // namespace engine
