#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws a mesh at its node: `MeshRenderer: {mesh: hex_piece, material: {color: $hexRed}}`.
class MeshRenderer : public Component {
 public:
  const MeshRef& GetMesh() const { return mesh; }

  const SharedMaterial& GetMaterial() const { return material; }
  void SetMaterial(SharedMaterial value) { material = std::move(value); }

  /// This renderer's own tint, which multiplies the material's colour: for fading or flashing one of many.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

 private:
  MeshRef mesh;
  SharedMaterial material = std::make_shared<const Material>();
  Color color;

  FIELDS(MeshRenderer, (Component), mesh, material, color)
};

/// A soft round shadow, lying flat in its node's xz plane.
class BlobShadow : public Component {
 public:
  const MeshRef& GetMesh() const { return mesh; }
  float Radius() const { return radius; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

 private:
  MeshRef mesh = MeshRef::FromText("blob_shadow");
  float radius = 0.65f;
  Color color{0.14f, 0.13f, 0.31f, 0.4f};

  FIELDS(BlobShadow, (Component), radius, color)
};

}  // namespace engine
