#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "framework/pool.h"

namespace engine {
class Image;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace zantrix {

class TileEntity;

/// Flights from the board to the interface.
struct VFXHelper {
  /// What the main camera sees where a node of the interface is.
  static Vec3 WorldPointOf(const Node& interfaceNode);
  /// Flies a node along a curve.
  static Tween DoMoveNicePath(Node& node, Vec3 destination);
  /// Lifts a prize out of the cell that is its parent, lets it hover, and flies it away.
  static Tween RiseAndFly(Node& prize, float hoverSeconds, Vec3 destination);
};

/// A shape with a trail that flies from a cell to a counter. It comes from `HexaShapePool`.
class HexShapeEffect : public Component {
 public:
  /// A hexagon of that colour, at a height of the cell's stack.
  void SetupShape(const TileEntity& tile, int index, Color color);
  /// A sprite in its own colours; only the trail takes `color`.
  void SetupShape(const TileEntity& tile, int index, Color color, Sprite sprite);
  Tween DoEffect(Vec3 target);

 private:
  Ref<Image> spriteRenderer;
  Ref<TrailRenderer> trailRenderer;
  Ref<ParticleSystem> particle;
  Sprite defaultSprite;

  FIELDS(HexShapeEffect, (Component), spriteRenderer, trailRenderer, particle, defaultSprite)
};

class HexaShapePool : public TemplatePoolInGame<HexShapeEffect> {
  FIELDS(HexaShapePool, (TemplatePoolInGame<HexShapeEffect>))
};

}  // namespace zantrix
