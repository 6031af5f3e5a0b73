#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Widens the main camera, once, so that the authored width stays in view on a narrower screen.
class GameView : public Component {
  void OnCreate() override;

  IVec2 viewPort{1080, 1920};
  /// The camera's half-height for the authored view.
  float cameraSize = 3.4f;

  FIELDS(GameView, (Component), viewPort, cameraSize)
};

}  // namespace zantrix
