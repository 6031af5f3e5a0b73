/*
 * Draws the filled part of a graphic into a DrawList. Paint sets the style and chooses the
 * rectangle, then calls the subclass's Draw directly or through a fill method that shrinks or
 * clips the result.
 */
#include "engine/ui/graphic.h"

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.5f / 255;

/// The node's rectangle, drawn out to the window's sides where it touches those of the play area.
Rect BledRect(const Node& node) {
  constexpr float kTouching = 1;
  const float margin = Screen::Viewport().min.x / Screen::PixelsPerUnit();
  const float scale = node.WorldScale().x;
  const Rect world = node.WorldRect();
  Rect rect = node.LocalRect();
  if (margin <= 0 || scale <= 0) return rect;
  // The margin is divided by the scale because the rectangle is in the node's own space: a margin
  // of 40 at scale 2 moves the side by 20.
  if (world.min.x < kTouching) rect.min.x -= margin / scale;
  if (world.max.x > Screen::Size().x - kTouching) rect.max.x += margin / scale;
  return rect;
}

}  // namespace

void Graphic::Paint(DrawList& list) const {
  if (fillAmount <= 0 || color.a * list.style.tint.a < kFaintest) return;
  const DrawList::Scope scope(list);
  list.style.additive = additive;
  list.style.depthTest = depthTest;
  list.style.clipped = !bleed;

  const Rect rect = bleed ? BledRect(GetNode()) : GetNode().LocalRect();
  if (fillAmount >= 1) {
    Draw(list, rect);
  } else if (fill == FillMode::Radial) {
    DrawRadialFill(list, rect);
  } else {
    DrawStraightFill(list, rect);
  }
}

void Graphic::DrawStraightFill(DrawList& list, const Rect& rect) const {
  const int axis = fill == FillMode::Horizontal ? 0 : 1;
  Rect filled = rect;
  Vec2& end = fillReversed ? filled.min : filled.max;
  Vec2 inward(0);
  inward[axis] = fillReversed ? 1 : -1;
  // A rectangle from 0 to 100 filled to 0.25 now ends at 25 or, when reversed, starts at 75.
  end += inward * rect.Size() * (1 - fillAmount);

  if (!ShrinksToFill()) list.ClipToHalfPlane(end, inward);
  Draw(list, ShrinksToFill() ? filled : rect);
}

void Graphic::DrawRadialFill(DrawList& list, const Rect& rect) const {
  const float turn = fillReversed ? -1 : 1;
  const float angle = fillAmount * glm::two_pi<float>();
  // A clip is convex, so a sweep past the half is drawn as two.
  const bool pastHalf = fillAmount > 0.5f;
  if (pastHalf) {
    // This half needs a scope of its own, since its clip and the opposite one below would together
    // leave nothing.
    const DrawList::Scope firstHalf(list);
    list.ClipToHalfPlane(rect.Center(), {turn, 0}, false);
    Draw(list, rect);
  }
  list.ClipToHalfPlane(rect.Center(), {pastHalf ? -turn : turn, 0}, false);
  // At 0.75 the angle is 270 degrees and this keeps the lower side. With the left half kept above,
  // that adds the lower left quarter to the right half already drawn.
  list.ClipToHalfPlane(rect.Center(), {-turn * std::cos(angle), std::sin(angle)});
  Draw(list, rect);
}

}  // namespace engine
