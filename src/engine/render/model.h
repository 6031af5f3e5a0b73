#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/fields.h"
#include "engine/render/mesh.h"

namespace engine {

/// One band of a `Lathe` part, from where the previous one ended.
struct ProfileBand {
  /// Radius and height.
  Vec2 to;
  /// Takes the light as if it looked this many degrees above the horizon, whatever its slope.
  std::optional<float> facing;
  /// Added to the part's tone.
  float tone = 0;
  /// Multiplies the part's colour; `fadeTo` does so at the band's end, if that differs.
  Color color;
  std::optional<Color> fadeTo;

  FIELDS(ProfileBand, (), to, facing, tone, color, fadeTo)
};

/// A solid about its own y axis, centred on `at`. docs/models.md describes the shapes.
struct ModelPart {
  enum class Shape { Box, Prism, Cylinder, Cone, Pyramid, Sphere, Torus, Gem, Lathe };
  NESTED_ENUM_NAMES(Shape, Box, Prism, Cylinder, Cone, Pyramid, Sphere, Torus, Gem, Lathe)

  Shape shape = Shape::Box;
  Vec3 size{1};
  float radius = 0.5f;
  float height = 1;
  float thickness = 0.1f;
  float length = 0;
  float bevel = 0;
  std::optional<int> sides;
  std::vector<ProfileBand> profile;

  Vec3 at;
  Vec3 rotation;
  Vec3 scale{1};
  /// The part is there `copies` times, each one `step` and a `turn` about the model's origin further.
  int copies = 1;
  Vec3 step;
  Vec3 turn;

  /// A part with a colour keeps it; one without takes the material's.
  std::optional<Color> color;
  float tone = 0;

  FIELDS(ModelPart, (), shape, size, radius, height, thickness, length, bevel, sides, profile, at, rotation, scale,
         copies, step, turn, color, tone)
};

/// What a .mesh file holds.
struct Model {
  std::vector<ModelPart> parts;
  /// Copies are piled face to face, and of those that are covered only the walls need be drawn.
  bool piles = false;

  Mesh Build() const;

  FIELDS(Model, (), parts, piles)
};

}  // namespace engine
