#pragma once

#include "engine/render/camera.h"
#include "framework/prelude.h"

namespace zantrix {

/// Keeps a label in the world square to the main camera.
class UILookAt : public Component {
 public:
  /// Faces another camera, until the next frame.
  void ForceUpdate(const Camera& camera);

 private:
  void OnStart() override { cam = Camera::Main(); }
  void OnLateUpdate() override;

  Ref<Camera> cam;

  FIELDS(UILookAt, (Component))
};

}  // namespace zantrix
