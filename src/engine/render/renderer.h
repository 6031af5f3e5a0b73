#pragma once

#include "engine/core/math.h"
#include "platform/bitmap.h"

namespace engine {

class Camera;
class Node;

struct PhotoOptions {
  IVec2 pixels{512};
  /// Only this node and what is below it, when given.
  const Node* root = nullptr;
  Color background{0.298f, 0.455f, 0.941f};
};

/// Draws the scene, which it only reads. A frame is the backdrop, the canvases of negative order, the world as the
/// main camera sees it, and the other canvases.
///
/// Without a window, a GL context is made on first use; `platform::gl::Error` says when that is not possible.
class Renderer {
 public:
  static void DrawToWindow();
  /// Draws the frame where nobody sees it, and waits until it is finished.
  static void DrawOffscreen();
  static platform::Bitmap Screenshot();
  /// The world alone, through any camera, whose orthographic size is half the picture's height.
  static platform::Bitmap Photograph(const Camera& camera, const PhotoOptions& options);

  /// How many the last frame took.
  static int DrawCalls();
};

}  // namespace engine
