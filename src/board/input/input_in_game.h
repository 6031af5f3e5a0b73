#pragma once

#include "board/input/move_bounding_box.h"
#include "board/input/rotate_level.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/audio/sound.h"

namespace zantrix {

class AdTileEntity;

/// Makes of a press on its area one of three things: the offer of a locked advertisement cell, the drag of a tray
/// stack, or a turn of the board.
class InputInGame : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  /// A tray stack was picked up.
  static inline Event<> OnClickBox;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  /// The locked advertisement cell under the pointer, if any.
  static Ref<AdTileEntity> LockedAdTile(const Camera& camera);

  Audio pickupAudio;

  MoveBoundingBox moveBoundingBox;
  RotateLevel2 rotateLevel;
  /// The gesture in progress.
  Ref<IMouseInput> mouseInput;

  FIELDS(InputInGame, (Component), pickupAudio)
};

}  // namespace zantrix
