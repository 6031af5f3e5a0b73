#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// The count on top of a stack, be it on a cell or in the tray. It comes and goes by its text's scale.
struct CountLabel {
  static constexpr float kSeconds = 0.2f;

  /// Raises the holder to a height in the world, and writes the count.
  static void Update(Node& holder, Text& text, float height, int count);
  static Tween Show(Text& text);
  static Tween Hide(Text& text, float seconds = kSeconds);
};

}  // namespace zantrix
