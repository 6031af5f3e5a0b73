/*
 * Runs a toast that pops in, stays and shrinks away, 1.4 seconds in all, and starts over on each
 * call.
 */
#include "meta/home/ad_notify.h"

#include "engine/tween/tweens.h"

namespace zantrix {

Callback AdNotify::OnFailed() {
  return {Owner::App(), [] {
            if (const Ref<AdNotify> toast = Instance()) toast->Show();
          }};
}

void AdNotify::Show() {
  constexpr float kPopSeconds = 0.2f;
  constexpr float kStaySeconds = 1;
  // Ends a toast still running, so that its closing callback cannot hide the background during the
  // new one.
  tween::Complete(this);
  background->SetActive(true);
  text->SetLocalPosition(Vec3(0));
  Sequence(this)
      .Append(tween::Scale(text, 1, kPopSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kStaySeconds)
      .Append(tween::Scale(text, 0, kPopSeconds).SetEase(Ease::InBack))
      .AppendCallback(this, [this] { background->SetActive(false); });
}

}  // namespace zantrix
