#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/key.h"

namespace engine {

using platform::Key;

/// The one pointer and the keyboard. Positions are in `Screen` units.
///
/// Whoever runs the frames queues what the player did; the next frame hands it to the widgets, in order.
class Input {
 public:
  /// Raised for every press, whatever lies under it.
  static inline Event<Vec2> OnPressed;

  static Vec2 PointerPosition();
  static bool PointerHeld();
  /// Whether an input field has the keyboard.
  static bool WantsText();

  static void QueuePress(Vec2 position);
  static void QueueMove(Vec2 position);
  static void QueueRelease(Vec2 position);
  /// Turns of the wheel at the pointer: y is positive away from the player, x to the right.
  static void QueueWheel(Vec2 notches);
  /// Typed or pasted text, in UTF-8.
  static void QueueText(std::string text);
  static void QueueKey(Key key);

  static void Dispatch();
  /// Drops what is queued and lets go of the pointer at once, without a click.
  static void Cancel();
};

}  // namespace engine
