#pragma once

#include "level/end/effect_chain.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zantrix {

/// Slides the level's usual interface away.
struct HideUIEffect : IEffectNode {
  Tween GetTween() override;

  FIELDS(HideUIEffect, (IEffectNode))
};

/// Shrinks the tray away.
struct HideSpawnerEntity : IEffectNode {
  Tween GetTween() override;

  float scaleDuration = 0;

  FIELDS(HideSpawnerEntity, (IEffectNode), scaleDuration)
};

/// Breaks the covers and removes the stacks of all cells together.
struct DestroyAllTiles : IEffectNode {
  Tween GetTween() override;

  float delay = 0;

  FIELDS(DestroyAllTiles, (IEffectNode), delay)
};

/// Turns the board up to a yaw, which may lie beyond a full turn.
struct RotateBoard : IEffectNode {
  Tween GetTween() override;

  float angle = 0;
  float duration = 0;
  Ease ease = Ease::OutQuad;

  FIELDS(RotateBoard, (IEffectNode), angle, duration, ease)
};

/// Zooms a camera.
struct CameraResize : IEffectNode {
  Tween GetTween() override;
  bool NotUseMainCamera() const { return !useMainCamera; }

  bool useMainCamera = false;
  Ref<Camera> targetCamera;
  bool useFromValue = false;
  float from = 0;
  float to = 0;
  float duration = 0;
  Ease ease = Ease::OutQuad;
  /// `from` and `to` are multiples of the camera's size, which differs by level and by window.
  bool relative = false;

  FIELDS(CameraResize, (IEffectNode), useMainCamera, targetCamera, useFromValue, from, to, duration, ease, relative)
};

/// Makes a copy of a decoration.
struct InstantiateWorldObject : IEffectNode {
  Tween GetTween() override;

  float delay = 0;
  Ref<Node> template_;
  Ref<Node> parent;
  bool useDelayDestroy = false;
  float delayDestroy = 0;

  FIELDS(InstantiateWorldObject, (IEffectNode), delay, template_, parent, useDelayDestroy, delayDestroy)
};

/// The same, under a parent on a canvas.
struct InstantiateUIObject : InstantiateWorldObject {
  FIELDS(InstantiateUIObject, (InstantiateWorldObject))
};

/// Fills the win popup in and shows it.
struct DelayShowWinPopup : IEffectNode {
  Tween GetTween() override;

  float delay = 0;

  FIELDS(DelayShowWinPopup, (IEffectNode), delay)
};

/// Pays the level's coins and showers them from the win popup.
struct ShowCoinWinEffect : IEffectNode {
  Tween GetTween() override;

  FIELDS(ShowCoinWinEffect, (IEffectNode))
};

/// Adds the level's savings to the piggy bank, and drops them into it in the win popup.
struct ShowRewardPiggyBankEffect : IEffectNode {
  Tween GetTween() override;

  FIELDS(ShowRewardPiggyBankEffect, (IEffectNode))
};

/// Turns a decoration's front to the main camera.
class FaceCamera : public Component {
  void OnStart() override;
  void OnUpdate() override;

  Ref<Camera> camera;

  FIELDS(FaceCamera, (Component))
};

/// Spins a decoration about its own up axis.
class LocalRotate : public Component {
  void OnUpdate() override;

  /// Degrees a second.
  float rotateSpeed = 200;

  FIELDS(LocalRotate, (Component), rotateSpeed)
};

}  // namespace zantrix
