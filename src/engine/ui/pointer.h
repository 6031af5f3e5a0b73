#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// Turns the pointer's presses and moves into calls of the handlers under it.
class Pointer {
 public:
  /// How far a press must move to become a drag, in `Screen` units.
  static constexpr float kDragThreshold = 20;

  /// The node whose handlers hear of a click on `hit`; null when there is none or it is not interactable.
  static Ref<Node> ClickTarget(Node* hit);

  Vec2 Position() const { return event.position; }
  bool Held() const { return held; }

  /// `hit` is the node under the pointer, if any.
  void Press(Node* hit);
  void MoveTo(Vec2 position);
  void Release();
  /// Ends the press without a click.
  void Cancel();
  void Scroll(Vec2 notches) const;

 private:
  void BeginDrag();
  void End(bool cancelled);
  void SendUp();

  PointerEvent event{};
  bool held = false;
  bool dragBegun = false;
  Ref<Node> hitNode;
  Ref<Node> pressed;
  Ref<Node> clickable;
  // Chosen when the gesture begins, so that each hears of its end whatever happens meanwhile.
  std::vector<Ref<IPointerUpHandler>> awaitingUp;
  std::vector<Ref<IDragHandler>> dragging;
};

}  // namespace engine
