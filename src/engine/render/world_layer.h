#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_pass.h"

namespace engine {

class Camera;
class DrawListPass;

/// What a camera is to show, and where. Rectangles are in the target's pixels.
struct WorldView {
  const Camera& camera;
  /// Only this node and what is below it, when given.
  const Node* root = nullptr;
  IVec2 targetPixels;
  /// Where the camera's view lies, and outside which nothing is drawn.
  Rect area;
  Rect clip;
};

/// The meshes and the graphics of the world, with smooth edges.
///
/// They are drawn at twice the target's resolution and averaged down, within their own bounds only. On a software
/// rasteriser that is cheaper than multisampling, and it smooths the seams inside a mesh as well as its outline.
class WorldLayer {
 public:
  explicit WorldLayer(DrawListPass& graphicsPass);

  /// Blends the world over a framebuffer, which it leaves bound. Returns the number of draw calls.
  int Draw(const WorldView& view, GLuint target);

 private:
  Rect Gather(const WorldView& view, const Mat4& toSamples, const Mat4& toClip);
  void Composite();

  DrawListPass& graphicsPass;
  MeshPass meshPass;
  platform::gl::Program compositor;
  platform::gl::VertexArray noAttributes;
  std::optional<platform::gl::Framebuffer> samples;
  MeshQueue meshes;
  DrawList graphics;
};

}  // namespace engine
