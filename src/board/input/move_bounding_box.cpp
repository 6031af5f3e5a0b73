#include "board/input/move_bounding_box.h"

#include <algorithm>

#include "board/geometry/hexagon.h"
#include "board/level_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/vibration.h"

namespace zantrix {
namespace {

constexpr float kCarryHeight = 2;
constexpr float kLandSeconds = 0.2f;

/// The cell at a point; or, when that takes no stack, the last one that a cell's outline around the point touches.
Ref<TileEntity> FindCandidate(const BoardEntity& board, Vec3 point) {
  Ref<TileEntity> cell = board.TileAt(point);
  if (cell && cell->Available()) return cell;
  for (const Vec3& corner : Hexagon::Vertices(point, BoardHelper::kRadius)) {
    if (const auto touched = board.TileAt(corner)) cell = touched;
  }
  return cell && cell->Available() ? cell : nullptr;
}

Tween Land(const Pieces& pieces, BoundingBox& slot, TileEntity& cell) {
  cell.SetHexPlacing(true);
  LevelManager::Instance()->QueueCheck(cell);

  Sequence landing(cell);
  landing.Append(tween::Move(slot.GetNode(), cell.GetNode().Position(), kLandSeconds));
  for (int index = 0; const auto& piece : pieces) {
    landing.Join(tween::LocalMove(piece->GetNode(), cell.StackPosition(index++), kLandSeconds));
  }
  return landing.AppendCallback(cell, [&cell, &slot] {
    cell.SetHexPlacing(false);
    cell.ShowCountImmediate();
    slot.HideTopCountImmediate();
    slot.DropAudio().Play();
    LevelManager::Instance()->GetSpawnerEntity()->CheckAndSpawn();
  });
}

}  // namespace

Ref<BoundingBox> MoveBoundingBox::Is(const Camera& camera) {
  const Ref<Node> node = NodeUnderPointer(camera);
  const Ref<BoundingBox> slot = node ? node->Get<BoundingBox>() : nullptr;
  return slot && !slot->Empty() ? slot : nullptr;
}

IMouseInput& MoveBoundingBox::Create(Camera& viewer, BoundingBox& slot) {
  camera = viewer;
  boundingBox = slot;
  return *this;
}

void MoveBoundingBox::OnUpdate() {
  if (!isMoving) return;
  // A popup may come up at any moment, as the one that says the connection is lost does, and a release under it
  // would land the stack where the player cannot see: the stack goes back to its slot instead.
  if (PopUpCoversBoard()) {
    Interrupt();
    return;
  }
  boundingBox->GetNode().SetPosition(PointerOnPlane(*camera, kCarryHeight));
  SetCandidate(FindCandidate(*LevelManager::CurrentBoard(), PointerOnPlane(*camera)));
}

void MoveBoundingBox::OnMouseUp() {
  const Ref<TileEntity> cell = tileEntityAvailable;
  if (isMoving && cell && cell->Available() && !boundingBox->Empty() && !PopUpCoversBoard()) {
    Forget();
    CompleteMove(*boundingBox, *cell);
  } else {
    Interrupt();
  }
}

Tween MoveBoundingBox::CompleteMove(BoundingBox& slot, TileEntity& cell) {
  const Pieces pieces = slot.Entities();
  for (const auto& piece : pieces) {
    Node& node = piece->GetNode();
    node.SetParent(cell.GetNode().Parent());
    // A stack can be snatched while it is still popping in, and dropped while the board is still coming to rest.
    node.SetLocalScale(1);
    node.SetLocalRotation(kNoRotation);
    cell.Push(*piece);
  }
  slot.SetEntities({});
  slot.SetPickable(false);
  // The move is kept from its release, with the tray that it leaves, dealt anew if it was the last stack: a game killed
  // while the stack lands or the board resolves takes it up and resolves it again. Saved before the resolution starts,
  // which might otherwise be hurried on to a state that can be saved.
  LevelManager& level = *LevelManager::Instance();
  level.GetSpawnerEntity()->DealAhead();
  level.Save(&cell);
  return Sequence().Append(Land(pieces, slot, cell)).AppendCallback(slot, [&slot] {
    Service<IVibration>::Impl().Light();
    slot.GetNode().SetLocalPosition(slot.OriginLocalPosition());
    slot.SetPickable(true);
  });
}

Tween MoveBoundingBox::Interrupt() {
  const bool held = isMoving;
  Forget();
  return held ? boundingBox->Revert(true) : Tween();
}

void MoveBoundingBox::Forget() {
  isMoving = false;
  SetCandidate(nullptr);
}

void MoveBoundingBox::SetCandidate(Ref<TileEntity> cell) {
  if (cell == tileEntityAvailable) return;
  if (tileEntityAvailable) tileEntityAvailable->Set(tileEntityAvailable->Normal());
  tileEntityAvailable = cell;
  if (cell) cell->Set(cell->Active());
}

}  // namespace zantrix
