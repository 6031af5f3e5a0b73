#pragma once

#include "engine/core/component.h"

namespace engine {

class DrawList;

/// Which way a graphic grows with its fill amount. `Radial` goes clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };
ENUM_NAMES(FillMode, Horizontal, Vertical, Radial)

/// Something flat that is drawn in its node's rectangle: on the screen under a `Canvas`, and otherwise in the world,
/// in the node's x-y plane. Graphics draw in tree order.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// How much of it shows, from 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.0f, 1.0f); }

  /// Adds the graphic to a list whose transform is the node's.
  void Paint(DrawList& list) const;

 protected:
  /// Adds the triangles, in the node's own space. It may change the list's style, which is put back afterwards.
  virtual void Draw(DrawList& list, const Rect& rect) const = 0;
  /// Whether a straight fill draws it in a smaller rectangle, instead of cutting it off.
  virtual bool ShrinksToFill() const { return false; }

 private:
  void DrawStraightFill(DrawList& list, const Rect& rect) const;
  void DrawRadialFill(DrawList& list, const Rect& rect) const;

  Color color;
  FillMode fill = FillMode::Horizontal;
  float fillAmount = 1;
  /// Fills from the right, from the top, or anticlockwise.
  bool fillReversed = false;
  /// Where it reaches the side of the play area, it goes on to the side of a wider window. No clip applies to it.
  bool bleed = false;
  /// Adds light instead of covering.
  bool additive = false;
  /// In the world: false draws it over every mesh.
  bool depthTest = true;

  FIELDS(Graphic, (Component), color, fill, fillAmount, fillReversed, bleed, additive, depthTest)
};

/// Changes how the graphics of its node, and those below, are drawn.
class GraphicModifier : public Component {
 public:
  /// What a modifier is asked to act on.
  enum class Reach { OwnNode, Descendants, OtherCanvas };

  /// Changes the style or the clips of a list whose transform is the node's. `OwnNode` comes on top of `Descendants`;
  /// `OtherCanvas` stands in for `Descendants` for a canvas below that has an order of its own.
  virtual void Modify(DrawList& list, Reach reach) const = 0;

  FIELDS(GraphicModifier, (Component))
};

}  // namespace engine
