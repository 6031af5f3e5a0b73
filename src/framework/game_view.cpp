#include "framework/game_view.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"

namespace zantrix {

void GameView::OnCreate() {
  // A camera that wakes after this component is not the main one yet.
  const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Scenes::Find<Camera>();
  const float defaultRatio = static_cast<float>(viewPort.x) / static_cast<float>(viewPort.y);
  camera->SetOrthographicSize(cameraSize * std::max(defaultRatio / camera->Aspect(), 1.0f));
}

}  // namespace zantrix
