#include "framework/popups/noti_popup.h"

namespace zantrix {

void NotiPopUp::Flash(std::string text) {
  constexpr float kToastSeconds = 0.5f;
  const Ref<NotiPopUp> toast = PopUp::Get<NotiPopUp>();
  toast->SetText(std::move(text));
  PopUp::Show(toast).AppendInterval(kToastSeconds).AppendCallback(toast, [toast] { PopUp::Hide(toast); });
}

}  // namespace zantrix
