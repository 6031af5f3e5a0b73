#pragma once

#include <array>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// The meshes of one view, gathered without GL and sorted into as few draws as will do. `MeshPass` draws them.
class MeshQueue {
 public:
  /// One copy of a mesh, as the GPU takes it.
  struct Instance {
    /// The rows of its world matrix.
    std::array<Vec4, 3> toWorld;
    Color color;
    float lit = 1;
    float gloss = 0;

    bool operator==(const Instance&) const = default;
  };

  /// A run of instances that one call draws.
  struct Batch {
    const Mesh* mesh = nullptr;
    bool blended = false;
    int first = 0;
    int count = 0;

    bool operator==(const Batch&) const = default;
  };

  /// Empties the queue, for a view whose z is the distance from the camera and which sees `visible`.
  void Begin(const Mat4& toPicture, const Rect& visible);
  /// Adds what is active at and below a node.
  void Add(const Node& node);
  /// Makes the batches.
  void End();

  const std::vector<Instance>& Instances() const { return instances; }
  const std::vector<Batch>& Batches() const { return batches; }
  /// Where in the picture the meshes lie.
  const Rect& Bounds() const { return bounds; }

 private:
  enum class Layer { Solid, Shadow, SeeThrough };

  struct Item {
    const Mesh* mesh;
    Layer layer;
    float distance;
    Instance instance;
  };

  void Add(const Mesh* mesh, const Mat4& toWorld, const Material& material, Layer layer);
  void ReduceCoveredToWalls();

  Mat4 worldToPicture;
  Rect view;
  Rect bounds;
  std::vector<Item> items;
  std::vector<Instance> instances;
  std::vector<Batch> batches;
};

}  // namespace engine
