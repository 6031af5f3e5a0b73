#include "framework/widgets/ui_look_at.h"

namespace zantrix {

void UILookAt::ForceUpdate(const Camera& camera) {
  // The camera's whole rotation, since its direction alone says nothing of "up" when it looks straight down.
  GetNode().SetRotation(camera.GetNode().Rotation());
}

void UILookAt::OnLateUpdate() {
  if (cam) ForceUpdate(*cam);
}

}  // namespace zantrix
