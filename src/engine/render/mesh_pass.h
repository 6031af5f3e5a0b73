#pragma once

#include <unordered_map>

#include "engine/render/mesh_queue.h"
#include "platform/gl.h"

namespace engine {

/// Draws queues of meshes with GL, one instanced call to a batch.
class MeshPass {
 public:
  MeshPass();

  /// Draws into the bound target, which has depth. It leaves blending, depth testing and culling off.
  void Draw(const MeshQueue& queue, const Mat4& worldToClip);

 private:
  struct Uploaded {
    explicit Uploaded(const Mesh& mesh);

    platform::gl::VertexArray layout;
    platform::gl::Buffer vertices{GL_ARRAY_BUFFER};
    platform::gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
  };

  void Draw(const MeshQueue::Batch& batch);

  platform::gl::Program program;
  platform::gl::Buffer instances{GL_ARRAY_BUFFER};
  std::unordered_map<const Mesh*, Uploaded> meshes;
};

}  // namespace engine
