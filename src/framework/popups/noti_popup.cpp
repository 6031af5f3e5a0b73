/*
 * Fills the scene's one toast with a text, shows it on a fixed layer and chains its hide after a
 * pause.
 */
#include "framework/popups/noti_popup.h"

namespace zantrix {

void NotiPopUp::Flash(std::string text, float seconds) {
  const Ref<NotiPopUp> toast = PopUp::Get<NotiPopUp>();
  toast->SetText(std::move(text));
  PopUp::Show(toast, kLayer).AppendInterval(seconds).AppendCallback(toast, [toast] { PopUp::Hide(toast); });
}

}  // namespace zantrix
