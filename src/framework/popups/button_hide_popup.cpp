/*
 * Turns a click on the node's button into hiding a popup, and ignores further clicks while that
 * hide is still running.
 */
#include "framework/popups/button_hide_popup.h"

#include "engine/ui/button.h"

namespace zantrix {

void ButtonHidePopUp::OnCreate() {
  Get<Button>()->onClick.Subscribe(this, [this] { Hide(); });
}

void ButtonHidePopUp::Hide() {
  // The enclosing popup is looked up at the click, so it follows the button's current parent.
  if (!hiding.Active()) hiding = PopUp::Hide(popUp ? popUp : GetNode().GetInParents<IPopUp>());
}

}  // namespace zantrix
