/*
 * Slides the level's interface out and in, with uiIsHide turning a repeated request into an empty
 * tween.
 */
#include "level/score/canvas_in_game.h"

#include "framework/popups/transition.h"

namespace zantrix {

Tween CanvasInGame::HideDefaultUI() {
  // The flag flips as the slide begins, not when it ends.
  if (std::exchange(uiIsHide, true)) return {};
  return sliding = transitionControl->Get(PlayOn::Out);
}

Tween CanvasInGame::ShowDefaultUI() {
  if (!std::exchange(uiIsHide, false)) return {};
  return sliding = Sequence().Append(transitionControl->Get(PlayOn::In)).AppendCallback(this, [this] {
    OnShowComplete.Raise();
  });
}

}  // namespace zantrix
