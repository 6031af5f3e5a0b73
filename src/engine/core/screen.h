#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

/// The play area, measured in interface units with the origin bottom left. The game never sees pixels.
///
/// It is 1080 x 1920 on a 9:16 window, taller on a narrower one and wider up to 3:4. A window wider still shows it
/// centred. Pointer positions, the camera's screen points and the world positions of interface nodes all share
/// this space.
class Screen {
 public:
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;
  static constexpr float kWidestAspect = 3.0f / 4;

  static inline Event<> OnResized;

  static Vec2 Size();
  static float Aspect() { return Size().x / Size().y; }

  static IVec2 WindowPixels();
  static void SetWindowPixels(IVec2 pixels);
  /// Keeps a strip of this height free below the play area, which shrinks to make room.
  static void SetFooter(float units);
  static float PixelsPerUnit();
  /// Where the play area lies in the window, in pixels from the bottom left.
  static Rect Viewport();
  /// Converts from and to window pixels counted from the top left.
  static Vec2 FromPixels(Vec2 pixel);
  static Vec2 ToPixels(Vec2 point);
};

}  // namespace engine
