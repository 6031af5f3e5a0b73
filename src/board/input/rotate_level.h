#pragma once

#include <optional>

#include "board/input/mouse_input.h"

namespace zantrix {

class BoardEntity;
class GameViewManager;

/// Marks a collider as a place where a turn of the board may start.
class RotatableBox : public Component {
  FIELDS(RotatableBox, (Component))
};

/// What the two ways of turning the board share: on release, the board comes to rest at one of its six angles.
class RotateGesture : public BoardGesture {
 public:
  void OnMouseUp() override { Interrupt(); }

 protected:
  static constexpr float kSnapSeconds = 0.3f;

  virtual Tween RotateBack() = 0;

  Ref<Camera> camera;
  Ref<BoardEntity> boardEntity;
  bool isRotating = false;

 private:
  Tween Interrupt() override;
  void Forget() override { isRotating = false; }
};

/// Turns the board through the game view, easing after the pointer.
class RotateLevel2 : public RotateGesture {
 public:
  /// Whether a press here may start a turn.
  static bool Is(const Camera& camera);
  IMouseInput& Create(Camera& viewer);

  void OnUpdate() override;
  void OnMouseDown() override;

 private:
  /// The pointer's direction around the board; none when it is too near the centre to have one.
  static std::optional<Quat> TryGetTargetRotation(const Camera& camera, Vec3 boardPosition);
  Tween RotateBack() override;

  Ref<GameViewManager> gameViewManager;
  /// From the pointer's direction to the board's, as they were at the press.
  Quat rotationOffset = kNoRotation;
  Quat targetRotation = kNoRotation;
};

/// Turns the board rigidly with the pointer and zooms the camera by itself, for a scene without a game view.
class RotateLevel : public RotateGesture {
 public:
  static bool Is(const Camera& camera);
  IMouseInput& Create(Camera& viewer);

  void OnUpdate() override;
  void OnMouseDown() override;

 private:
  Tween RotateBack() override;
  float PointerAngle() const;
  /// The camera's size once the board has turned from its present yaw to another.
  float SizeAt(float yaw) const;

  float angleOffset = 0;
};

}  // namespace zantrix
