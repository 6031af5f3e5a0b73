#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zantrix {

/// A gesture on the board, from the press to the release.
class IMouseInput {
 public:
  virtual ~IMouseInput() = default;
  virtual void OnMouseUp() = 0;
  /// The press ended without a release, as when the game is interrupted: what is held goes back.
  virtual void OnMouseCancel() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnMouseDown() = 0;
};

/// What the board's gestures share: an advertisement break, a win or the loading of a level ends them.
class BoardGesture : public Object, public IMouseInput {
 public:
  void OnMouseCancel() final { Interrupt(); }

 protected:
  BoardGesture();

  /// Lets go of what is held, and returns the tween that brings it to rest; none when nothing was held.
  virtual Tween Interrupt() = 0;
  /// Lets go of a board and a tray that are gone.
  virtual void Forget() = 0;
};

/// Whether a popup is up whose dim hides the board, and with it whatever is carried over the board. A popup may come up
/// at any moment, as the one that says the connection is lost does: what is carried then goes back, since a release
/// under the popup would land it where the player cannot see.
bool PopUpCoversBoard();
/// What lies at `height` under the pointer.
Vec3 PointerOnPlane(const Camera& camera, float height = 0);
/// The node of the nearest collider under the pointer; null when there is none.
Ref<Node> NodeUnderPointer(const Camera& camera);

}  // namespace zantrix
