/*
 * Turns a sprite or a plain colour into rectangles on the draw list: nine slices when a border is
 * set, tiles when a tile side is set, otherwise one rectangle. Slicing wins over tiling, and both
 * need a sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// The largest rectangle of these proportions in the middle of `area`.
Rect FitInside(const Rect& area, Vec2 proportions) {
  // The tighter side decides: 50 by 50 in an area of 200 by 100 gives scales 4 and 2, so the
  // result is 100 by 100.
  const Vec2 scales = area.Size() / proportions;
  const Vec2 half = proportions * std::min(scales.x, scales.y) / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::Draw(DrawList& list, const Rect& rect) const {
  if (rect.Empty() || !list.Shows(rect)) return;
  if (sprite && Sliced()) {
    DrawSliced(list, rect);
  } else if (sprite && tile != Vec2(0)) {
    DrawTiled(list, rect);
  } else {
    list.AddSprite(sprite, sprite && keepAspect ? FitInside(rect, sprite.Size()) : rect, GetColor());
  }
}

void Image::DrawSliced(DrawList& list, const Rect& rect) const {
  const Vec2 whole = sprite.Size();
  // y grows upwards, so the lower corner takes left and bottom, the upper one right and top.
  const Vec2 before(slice[0], slice[3]);
  const Vec2 after(slice[2], slice[1]);
  // Borders that leave no room shrink together.
  const Vec2 scale = glm::min(Vec2(sliceScale), rect.Size() / glm::max(before + after, Vec2(1)));
  const std::array<Vec2, 4> at{rect.min, rect.min + before * scale, rect.max - after * scale, rect.max};
  const std::array<Vec2, 4> uv{Vec2(0), before / whole, 1.0f - after / whole, Vec2(1)};

  const AtlasRegion region = list.Resolve(sprite, whole * sliceScale);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      list.AddRect(region, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                   {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, GetColor());
    }
  }
}

void Image::DrawTiled(DrawList& list, const Rect& rect) const {
  const Vec2 step(tile.x > 0 ? tile.x : rect.Size().x, tile.y > 0 ? tile.y : rect.Size().y);
  // Only the fraction of the offset counts: 1.25 with a step of 40 starts 10 before the edge, so a
  // side of 100 needs ceil(110 / 40) = 3 tiles.
  const Vec2 start = rect.min - glm::fract(tileOffset) * step;
  const IVec2 count = glm::ceil((rect.max - start) / step);
  const AtlasRegion region = list.Resolve(sprite, step);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect whole{start + Vec2(x, y) * step, start + Vec2(x + 1, y + 1) * step};
      const Rect part = whole.Intersection(rect);
      // A tile cut by the edge shows the matching part of the sprite, not a squeezed whole.
      list.AddRect(region, part, {(part.min - whole.min) / step, (part.max - whole.min) / step}, GetColor());
    }
  }
}

}  // namespace engine
