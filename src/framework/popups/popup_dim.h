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
  /// A popup may leave by going inactive or dying as well as by a hide: what it covered shows again.
  void OnDisable() override;

  /// A dim lighter than this is meant to show what is beneath it.
  static constexpr float kLeastCoveringAlpha = 0.5f;

  /// As authored.
  float alpha = 1;
  /// The popup's, which draws it.
  Ref<Canvas> canvas;
  bool covered = false;

  FIELDS(PopUpDim, (Component))
};

/// Lets the dim of each popup that is fully up hide the shown popups beneath it. The popup list tells it when a
/// popup begins and ends to come or to go; a popup on its way is drawn over what lies beneath and hides none of it.
class PopUpDims {
 public:
  static void Coming(Node& popUp) { SetPassing(popUp, true); }
  static void Up(Node& popUp) { SetPassing(popUp, false); }
  static void Going(Node& popUp) { SetPassing(popUp, true); }
  /// It hides nothing any more. Nothing hides it either: its dim was uncovered as it went out of sight.
  static void Gone(Node& popUp) { SetPassing(popUp, false); }

 private:
  friend class PopUpDim;

  static void SetPassing(Node& popUp, bool passing);
  /// Each shown popup with a dim is hidden while one with a covering dim is fully up above it.
  static void CoverPopUpsBeneath();
};

}  // namespace zantrix
