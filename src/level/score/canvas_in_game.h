#pragma once

#include "engine/tween/tween.h"
#include "framework/singleton.h"

namespace zantrix {

class TransitionControl;

/// Hides and shows the usual interface of a level, by the transitions "Out" and "In" below it.
class CanvasInGame : public SerializedSingleton<CanvasInGame> {
 public:
  /// The interface is back in its place.
  Event<> OnShowComplete;

  /// Each gives an empty handle when the interface is that way already.
  Tween HideDefaultUI();
  Tween ShowDefaultUI();
  /// The interface is on its way in or out.
  bool Sliding() const { return sliding.Active(); }

 private:
  Ref<TransitionControl> transitionControl;
  bool uiIsHide = false;
  Tween sliding;

  FIELDS(CanvasInGame, (Component), transitionControl)
};

}  // namespace zantrix
