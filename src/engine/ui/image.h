#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, tinted by the colour; without one, a plain rectangle.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }

  /// How far a tiled image has scrolled, in tiles.
  Vec2 TileOffset() const { return tileOffset; }
  void SetTileOffset(Vec2 offset) { tileOffset = offset; }

 private:
  void Draw(DrawList& list, const Rect& rect) const override;
  bool ShrinksToFill() const override { return Sliced(); }
  bool Sliced() const { return slice != Vec4(0); }
  void DrawSliced(DrawList& list, const Rect& rect) const;
  void DrawTiled(DrawList& list, const Rect& rect) const;

  Sprite sprite;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool keepAspect = true;
  /// Nine-slice: the borders that do not stretch, in the sprite's units: left, top, right, bottom.
  Vec4 slice{0};
  /// How large those borders are drawn.
  float sliceScale = 1;
  /// Repeats the sprite at this size, from the bottom left. A side that is 0 is the rectangle's.
  Vec2 tile{0};
  Vec2 tileOffset{0};

  FIELDS(Image, (Graphic), sprite, keepAspect, slice, sliceScale, tile, tileOffset)
};

}  // namespace engine
