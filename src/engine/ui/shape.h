#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace engine {

/// A smooth rounded rectangle, pill or circle that needs no art. The colour's alpha fades all of it.
class Shape : public Graphic {
 private:
  void Draw(DrawList& list, const Rect& rect) const override;
  bool ShrinksToFill() const override { return true; }

  /// One number, or top left, top right, bottom right, bottom left. Too large a radius makes a pill or a circle.
  Vec4 radius{0};
  /// Makes a gradient from the colour at the top to this. Its alpha is relative to the colour's.
  std::optional<Color> bottomColor;
  /// The width of a border inside the rectangle.
  float outline = 0;
  Color outlineColor;
  /// Draws the border only.
  bool hollow = false;
  /// The width over which the edge fades, half of it outside the rectangle: for shadows and glows.
  float softness = 0;

  FIELDS(Shape, (Graphic), radius, bottomColor, outline, outlineColor, hollow, softness)
};

}  // namespace engine
