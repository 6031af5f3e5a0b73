#pragma once

#include "engine/core/math.h"

namespace engine {

/// Where the pointer is, in `Screen` units.
struct PointerEvent {
  Vec2 position;
  /// The way that it came since the last event.
  Vec2 delta;
  Vec2 pressPosition;
  /// The press ended without a release, as when the game is interrupted: what it began should be undone, not done.
  bool cancelled = false;
};

/// The base of the interfaces below, which components implement.
///
/// A node with an enabled handler catches the pointer within its rectangle. An event rises from the node that was hit
/// to the nearest one that handles it, and there reaches every enabled handler.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  /// Returning false passes a drag or a turn of the wheel in this direction on to the node's ancestors.
  virtual bool Follows(Vec2 /*direction*/) const { return true; }
};

class IPointerDownHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the end of a press that began on its node: wherever that is, and even when it was switched off meanwhile.
class IPointerUpHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a press and a release on the same node that no other node took as a drag.
class IClickHandler : public virtual IPointerHandler {
 public:
  virtual void OnClick() = 0;
};

/// Follows a press once it has moved a little way.
class IDragHandler : public virtual IPointerHandler {
 public:
  /// The pointer went down on the node or below it, and may begin a drag.
  virtual void OnGrab() {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler : public virtual IPointerHandler {
 public:
  virtual void OnScroll(Vec2 notches) = 0;
};

}  // namespace engine
