/*
 * Folds one effect into the draw list's current style so that stacked effects combine: the
 * strongest grey and blur win, while tints multiply.
 */
#include "engine/ui/ui_effect.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {

void UIEffect::Modify(DrawList& list, Reach reach) const {
  // A subtree effect skips the OwnNode call, and a plain one skips every other reach.
  if (subtree == (reach == Reach::OwnNode)) return;
  DrawList::Style& style = list.style;
  style.grayscale = std::max(style.grayscale, std::min(grayscale, 1.0f));
  style.blur = std::max(style.blur, blur);
  style.tint = style.tint * Color::Mix(Color::White(), multiplyColor, multiply);
}

}  // namespace engine
