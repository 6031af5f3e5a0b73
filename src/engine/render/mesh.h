#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Coloured triangles, wound clockwise as seen from outside.
struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    /// Above 0 it lightens the colour towards white; below 0 it deepens it as shade does.
    float tone = 0;
    /// How much the material's colour counts: 1, or 0 for a part that keeps its own.
    float tinted = 1;

    bool operator==(const Vertex&) const = default;
  };

  /// For a mesh whose copies are piled up along its y axis.
  struct Pile {
    float step = 0;
    /// How many times in a full turn it looks the same.
    int symmetry = 1;
    /// All that shows of a copy under another.
    std::unique_ptr<const Mesh> walls;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  /// The corners of the box around it.
  Vec3 min;
  Vec3 max;
  bool seeThrough = false;
  Pile pile;
};

/// A field that names a model: "hammer" is Art/Models/hammer.mesh. Each is built once in a run.
class MeshRef {
 public:
  static MeshRef FromText(std::string_view name);
  const std::string& ToText() const { return name; }

  const Mesh* Get() const { return mesh; }

 private:
  std::string name;
  const Mesh* mesh = nullptr;
};

}  // namespace engine
