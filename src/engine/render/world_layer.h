#pragma once

#include <optional>
#include <string>
#include <vector>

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
/// They are drawn at twice the target's resolution and averaged down, within their own bounds only. That smooths
/// the seams inside a mesh as well as its outline. While nothing in the world changes, the samples of the last frame
/// are used again.
class WorldLayer {
 public:
  explicit WorldLayer(DrawListPass& graphicsPass);

  /// Blends the world over a framebuffer, which it leaves bound. Returns the number of draw calls.
  int Draw(const WorldView& view, GLuint target);

 private:
  /// All that decides what the samples hold.
  struct Contents {
    Mat4 toClip;
    Rect bounds;
    std::vector<MeshQueue::Instance> instances;
    std::vector<MeshQueue::Batch> batches;
    std::string graphics;

    bool operator==(const Contents&) const = default;
  };

  Rect Gather(const WorldView& view, const Mat4& toSamples, const Mat4& toClip);
  int DrawSamples(const Contents& contents);
  void Composite();

  DrawListPass& graphicsPass;
  MeshPass meshPass;
  platform::gl::Program compositor;
  platform::gl::VertexArray noAttributes;
  std::optional<platform::gl::Framebuffer> samples;
  Contents drawn;
  MeshQueue meshes;
  DrawList graphics;
};

}  // namespace engine
