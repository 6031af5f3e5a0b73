#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Greys, darkens or blurs the graphics of its node while it is enabled. Each strength runs from 0 to 1.
class UIEffect : public GraphicModifier {
 public:
  float Grayscale() const { return grayscale; }
  void SetGrayscale(float strength) { grayscale = strength; }
  /// How strongly `multiplyColor` is multiplied in.
  float Multiply() const { return multiply; }
  void SetMultiply(float strength) { multiply = strength; }
  /// For sprites only.
  float Blur() const { return blur; }
  void SetBlur(float strength) { blur = strength; }

 private:
  void Modify(DrawList& list, Reach reach) const override;

  float grayscale = 0;
  float multiply = 0;
  Color multiplyColor{0.85f, 0.85f, 0.85f};
  float blur = 0;
  /// Covers all that is below the node too.
  bool subtree = false;

  FIELDS(UIEffect, (GraphicModifier), grayscale, multiply, multiplyColor, blur, subtree)
};

}  // namespace engine
