#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace zantrix {

/// The dim of a popup's background, which lets the game show through. A popup over another hides the one beneath
/// while it is up, so that the title and close button beneath do not show beside its own, and the game shows through
/// its dim as it does through any popup alone, instead of through two.
class PopUpDim : public Component {
 public:
  /// Whether it is deep enough to hide the popups beneath it.
  bool Covers() const { return alpha >= kLeastCoveringAlpha; }
  /// Hides the popup that it belongs to while another covers it, and shows it again after.
  void SetCovered(bool covered);

 private:
  void OnCreate() override;

  /// A dim lighter than this is meant to show what is beneath it.
  static constexpr float kLeastCoveringAlpha = 0.5f;

  /// As authored.
  float alpha = 1;
  /// The popup's, which draws it.
  Ref<Canvas> canvas;
  bool covered = false;

  FIELDS(PopUpDim, (Component))
};

}  // namespace zantrix
