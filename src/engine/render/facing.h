#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

inline bool IsOnCanvas(const Node& node) { return node.GetInParents<Canvas>() != nullptr; }

/// The rotation in which something flat at this node faces the player.
inline Quat FacingPlayer(const Node& node) {
  const Ref<Camera> camera = Camera::Main();
  return camera && !IsOnCanvas(node) ? camera->GetNode().Rotation() : kNoRotation;
}

}  // namespace engine
