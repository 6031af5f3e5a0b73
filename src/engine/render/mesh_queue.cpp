#include "engine/render/mesh_queue.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshQueue::Begin(const Mat4& toPicture, const Rect& visible) {
  worldToPicture = toPicture;
  view = visible;
  bounds = {view.max, view.min};
  items.clear();
  instances.clear();
  batches.clear();
}

void MeshQueue::Add(const Node& node) {
  if (!node.ActiveInTree()) return;
  for (const auto& component : node.Components()) {
    if (!component->ActiveAndEnabled()) continue;
    const Component& any = *component;
    if (typeid(any) == typeid(MeshRenderer)) {
      const auto& renderer = static_cast<const MeshRenderer&>(any);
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
  const Vec2 reach =
      glm::abs(toPicture[0]) * half.x + glm::abs(toPicture[1]) * half.y + glm::abs(toPicture[2]) * half.z;
  const Rect seen = view.Intersection({Vec2(center) - reach, Vec2(center) + reach});
  if (seen.Empty() || std::isnan(center.z)) return;
  bounds = {glm::min(bounds.min, seen.min), glm::max(bounds.max, seen.max)};

  if (layer == Layer::Solid && (mesh->seeThrough || material.color.a < 1)) layer = Layer::SeeThrough;
  const Mat4 rows = glm::transpose(toWorld);
  items.push_back(
      {mesh, layer, center.z, {{rows[0], rows[1], rows[2]}, material.color, material.lit ? 1.0f : 0, material.gloss}});
}

void MeshQueue::End() {
  // Solids go by mesh, the tallest first and each from front to back, so that hidden pixels are rejected early.
  // What blends has to go from back to front.
  const auto order = [](const Item& item) {
    if (item.layer != Layer::Solid)
      return std::tuple<Layer, float, const Mesh*, float>(item.layer, -item.distance, {}, 0);
    return std::tuple(item.layer, -item.mesh->max.y, item.mesh, item.distance);
  };
  std::ranges::stable_sort(items, {}, order);
  for (const Item& item : items) {
    const bool blended = item.layer != Layer::Solid;
    if (batches.empty() || batches.back().mesh != item.mesh || batches.back().blended != blended) {
      batches.push_back({item.mesh, blended, static_cast<int>(instances.size())});
    }
    ++batches.back().count;
    instances.push_back(item.instance);
  }
}

}  // namespace engine
