/*
 * Collects the visible meshes of node trees and groups them into instanced batches. Begin sets the
 * view and clears the last one's results, Add culls each mesh against that view and stores it as
 * an item, and End thins out piles, sorts the items and fills the batches and the instances they
 * index. The bounds grow during Add, but batches exist only after End.
 */
#include "engine/render/mesh_queue.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr float kFlushTolerance = 1e-3f;

Vec3 Column(const MeshQueue::Instance& instance, int index) {
  return {instance.toWorld[0][index], instance.toWorld[1][index], instance.toWorld[2][index]};
}

/// Whether two copies lie face to face with their corners in line, whichever way up each is.
bool Flush(const Mesh::Pile& pile, const MeshQueue::Instance& one, const MeshQueue::Instance& other) {
  // A vector and its opposite count as alike, which lets a copy lie upside down or on either side
  // of the other.
  const auto alike = [](Vec3 a, Vec3 b) {
    return std::min(glm::distance(a, b), glm::distance(a, -b)) < kFlushTolerance;
  };
  // Column 1 is the mesh's y axis in the world, scale included, and column 3 is its position. With
  // a step of 0.2, upright unscaled copies have to be 0.2 apart in y.
  const Vec3 axis = Column(one, 1);
  if (!alike(axis, Column(other, 1)) || !alike(axis * pile.step, Column(one, 3) - Column(other, 3))) return false;

  const Vec3 corner = Column(one, 0);
  const Vec3 otherCorner = Column(other, 0);
  // With a symmetry of 6, a turn of 60 degrees gives cos 360 = 1 and passes, while 30 degrees
  // gives cos 180 = -1 and fails.
  const float turn = std::atan2(glm::length(glm::cross(corner, otherCorner)), glm::dot(corner, otherCorner));
  return std::abs(glm::length(corner) - glm::length(otherCorner)) < kFlushTolerance &&
         std::cos(turn * static_cast<float>(pile.symmetry)) > 1 - kFlushTolerance;
}

}  // namespace

void MeshQueue::Begin(const Mat4& toPicture, const Rect& visible) {
  worldToPicture = toPicture;
  view = visible;
  // Inside out, so that the first mesh seen sets both corners.
  bounds = {view.max, view.min};
  items.clear();
  instances.clear();
  batches.clear();
}

void MeshQueue::Add(const Node& node) {
  // Returning here leaves out the node's whole subtree.
  if (!node.ActiveInTree()) return;
  for (const auto& component : node.Components()) {
    if (!component->ActiveAndEnabled()) continue;
    const Component& any = *component;
    // The types have to match exactly; a class derived from either is passed over.
    if (typeid(any) == typeid(MeshRenderer)) {
      const auto& renderer = static_cast<const MeshRenderer&>(any);
      // The material may be shared, so the tint goes into a copy.
      Material material = renderer.GetMaterial() ? *renderer.GetMaterial() : Material{};
      material.color = material.color * renderer.GetColor();
      Add(renderer.GetMesh().Get(), node.WorldMatrix(), material, Layer::Solid);
    } else if (typeid(any) == typeid(BlobShadow)) {
      const auto& shadow = static_cast<const BlobShadow&>(any);
      Add(shadow.GetMesh().Get(), glm::scale(node.WorldMatrix(), Vec3(shadow.Radius())),
          {.color = shadow.GetColor(), .lit = false}, Layer::Shadow);
    }
  }
  for (const Node* child : node.Children()) Add(*child);
}

void MeshQueue::Add(const Mesh* mesh, const Mat4& toWorld, const Material& material, Layer layer) {
  if (!mesh || material.color.a <= 0) return;
  const Mat4 toPicture = worldToPicture * toWorld;
  const Vec3 center = toPicture * Vec4((mesh->min + mesh->max) / 2.0f, 1);
  const Vec3 half = (mesh->max - mesh->min) / 2.0f;
  // Summing the absolute axes gives the upright box around the turned one: a square of half-width
  // 1 turned by 45 degrees reaches 0.71 + 0.71 = 1.41.
  const Vec2 reach =
      glm::abs(toPicture[0]) * half.x + glm::abs(toPicture[1]) * half.y + glm::abs(toPicture[2]) * half.z;
  const Rect seen = view.Intersection({Vec2(center) - reach, Vec2(center) + reach});
  // A distance that is NaN has no place in an order and would upset the sort.
  if (seen.Empty() || std::isnan(center.z)) return;
  bounds = {glm::min(bounds.min, seen.min), glm::max(bounds.max, seen.max)};

  if (layer == Layer::Solid && (mesh->seeThrough || material.color.a < 1)) layer = Layer::SeeThrough;
  const Mat4 rows = glm::transpose(toWorld);
  items.push_back(
      {mesh, layer, center.z, {{rows[0], rows[1], rows[2]}, material.color, material.lit ? 1.0f : 0, material.gloss}});
}

/// Most of a tall stack is covered, and leaving out the covered faces halves the work of a software rasteriser.
void MeshQueue::ReduceCoveredToWalls() {
  Item* previous = nullptr;
  const Mesh* previousMesh = nullptr;
  for (Item& item : items) {
    const Mesh* mesh = item.mesh;
    if (!mesh->pile.walls || item.layer != Layer::Solid) continue;
    // Only neighbours in the order of adding are compared. The farther of the two keeps just its
    // walls.
    if (mesh == previousMesh && Flush(mesh->pile, previous->instance, item.instance)) {
      (item.distance > previous->distance ? item : *previous).mesh = mesh->pile.walls.get();
    }
    previous = &item;
    // The item's own mesh may have just been swapped for its walls, so the one it came with is
    // remembered.
    previousMesh = mesh;
  }
}

void MeshQueue::End() {
  ReduceCoveredToWalls();
  // Solids go by mesh, the tallest first and each from front to back, so that hidden pixels are rejected early.
  // What blends has to go from back to front.
  const auto order = [](const Item& item) {
    if (item.layer != Layer::Solid)
      return std::tuple<Layer, float, const Mesh*, float>(item.layer, -item.distance, {}, 0);
    // The mesh comes before the distance, so that its copies stay together and share a batch.
    return std::tuple(item.layer, -item.mesh->max.y, item.mesh, item.distance);
  };
  std::ranges::stable_sort(items, {}, order);
  for (const Item& item : items) {
    const bool blended = item.layer != Layer::Solid;
    // Blended items join only when adjacent: A, A, B, A from back to front makes three batches.
    if (batches.empty() || batches.back().mesh != item.mesh || batches.back().blended != blended) {
      batches.push_back({item.mesh, blended, static_cast<int>(instances.size())});
    }
    ++batches.back().count;
    instances.push_back(item.instance);
  }
}

}  // namespace engine
