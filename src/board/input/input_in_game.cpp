#include "board/input/input_in_game.h"

#include "board/cells/locked_tiles.h"
#include "board/level_manager.h"
#include "engine/render/camera.h"
#include "framework/audio/vibration.h"

namespace zantrix {

void InputInGame::OnPointerDown(const PointerEvent&) {
  if (mouseInput) return;
  Camera& camera = *Camera::Main();
  if (const auto adTile = LockedAdTile(camera)) return adTile->Unlock();

  if (const auto slot = MoveBoundingBox::Is(camera)) {
    pickupAudio.Play();
    Service<IVibration>::Impl().Selection();
    OnClickBox.Raise();
    mouseInput = moveBoundingBox.Create(camera, *slot);
  } else if (RotateLevel2::Is(camera)) {
    mouseInput = rotateLevel.Create(camera);
  }
  if (mouseInput) mouseInput->OnMouseDown();
}

void InputInGame::OnUpdate() {
  if (mouseInput) mouseInput->OnUpdate();
}

void InputInGame::OnPointerUp(const PointerEvent& event) {
  // A touch that the system takes away, as it does when the game is interrupted, drops nothing: a game killed there
  // would not have dropped it either.
  const auto gesture = std::exchange(mouseInput, nullptr);
  if (!gesture) return;
  if (event.cancelled) return gesture->OnMouseCancel();
  gesture->OnMouseUp();
}

Ref<AdTileEntity> InputInGame::LockedAdTile(const Camera& camera) {
  const auto board = LevelManager::CurrentBoard();
  const auto adTile = board ? board->TileAt(PointerOnPlane(camera)).As<AdTileEntity>() : nullptr;
  return adTile && !adTile->IsOpen() ? adTile : nullptr;
}

}  // namespace zantrix
