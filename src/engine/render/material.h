#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/reflect/fields.h"

namespace engine {

/// How a mesh takes the light. Renderers of one mesh are drawn together whatever their materials.
struct Material {
  /// Multiplies the colours of the mesh's parts. With an alpha below 1 the mesh is see-through.
  Color color;
  /// A lit face that looks straight up shows exactly its colour; an unlit mesh does so everywhere.
  bool lit = true;
  /// The strength of the highlight, from 0 to 1.
  float gloss = 0.3f;

  /// A copy in another colour, to be shared.
  std::shared_ptr<const Material> WithColor(Color value) const {
    return std::make_shared<const Material>(Material{value, lit, gloss});
  }

  FIELDS(Material, (), color, lit, gloss)
};

using SharedMaterial = std::shared_ptr<const Material>;

}  // namespace engine
