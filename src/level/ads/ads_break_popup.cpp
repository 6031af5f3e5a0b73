/*
 * Plays the break notice as tweens whose callbacks block input on showing and release it on
 * hiding.
 */
#include "level/ads/ads_break_popup.h"

#include "board/signals.h"
#include "engine/tween/tweens.h"
#include "framework/widgets/block_ui.h"

namespace zantrix {

Tween AdsBreakPopup::Show() {
  constexpr float kReadingSeconds = 1;
  const auto appear = [this] {
    MessageBus::Broadcast(BreakSignal{});
    BlockUIInGame::Instance()->Block(*this, true);
    animator->Play("show");
  };
  return Sequence(this).AppendCallback(this, appear).AppendInterval(kReadingSeconds);
}

Tween AdsBreakPopup::Hide() {
  // Stops a Show that is still running, so that its callback cannot block input after the unlock
  // below.
  tween::Kill(this);
  return Sequence().AppendCallback(this, [this] {
    BlockUIInGame::Instance()->Unlock(*this);
    animator->Play("hide");
  });
}

// Sets the hidden pose directly, without the animator or the input block, for use before a notice
// has been shown.
void AdsBreakPopup::HideImmediate() {
  icon->SetLocalPosition(Vec3(0));
  icon->SetLocalScale(0);
  text->SetLocalScale(0);
  background->SetActive(false);
}

}  // namespace zantrix
