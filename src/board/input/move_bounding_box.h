#pragma once

#include "board/input/mouse_input.h"

namespace zantrix {

class BoundingBox;
class TileEntity;

/// Drags a tray stack: it floats under the pointer, lights the cell that would take it, and on release lands there or
/// flies home.
class MoveBoundingBox : public BoardGesture {
 public:
  /// The slot under the pointer, if it holds pieces.
  static Ref<BoundingBox> Is(const Camera& camera);
  IMouseInput& Create(Camera& viewer, BoundingBox& slot);

  /// Drops a slot's stack on a free cell, which has the board resolved and the tray refilled.
  static Tween CompleteMove(BoundingBox& slot, TileEntity& cell);

  void OnMouseUp() override;
  void OnUpdate() override;
  void OnMouseDown() override { isMoving = true; }

 private:
  Tween Interrupt() override;
  void Forget() override;
  void SetCandidate(Ref<TileEntity> cell);

  Ref<Camera> camera;
  Ref<BoundingBox> boundingBox;
  /// Where the stack would land.
  Ref<TileEntity> tileEntityAvailable;
  bool isMoving = false;
};

}  // namespace zantrix
