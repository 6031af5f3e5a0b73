#pragma once

#include "engine/tween/animator.h"
#include "framework/prelude.h"

namespace zantrix {

/// The notice that an advertisement is about to interrupt the level. Input is blocked while it is up.
class AdsBreakPopup : public Component {
 public:
  /// Ends when the player has had time to read it.
  Tween Show();
  Tween Hide();
  void HideImmediate();

 private:
  Ref<Node> background;
  Ref<Node> icon;
  Ref<Node> text;
  /// Has the clips "show" and "hide".
  Ref<Animator> animator;

  FIELDS(AdsBreakPopup, (Component), background, icon, text, animator)
};

}  // namespace zantrix
