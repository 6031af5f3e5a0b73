#pragma once

#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace zantrix {

/// The dim of a popup's background. It lets the game show through, but a popup over another covers it fully, so that
/// the title and close button beneath do not show beside its own.
class PopUpDim : public Component {
 public:
  /// Whether another popup with a dim lies beneath this one.
  void SetCovering(bool covering);

 private:
  void OnCreate() override;

  /// A dim lighter than this is meant to show what is beneath it, and is left so.
  static constexpr float kLeastCoveringAlpha = 0.5f;

  Ref<Graphic> graphic;
  /// As authored.
  float alpha = 1;

  FIELDS(PopUpDim, (Component))
};

}  // namespace zantrix
