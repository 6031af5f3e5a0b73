/*
 * Grants the rescue pack and limits its view to a short time after a loss. A loss sets a flag in
 * the global window; the next view to be enabled takes the flag, sets the end time and becomes the
 * holder. Other views leave the end time as it is, and are open only if they can take over as
 * holder before it passes.
 */
#include "shop/rescue/rescue_pack.h"

#include <utility>

#include "framework/widgets/press_feedback.h"
#include "framework/widgets/ui_effect_manager.h"
#include "level/end/win_lose_manager.h"
#include "meta/rewards/reward_display_utility.h"
#include "meta/time/countdown.h"
#include "shop/button_purchase.h"
#include "shop/buy_pack_signal.h"
#include "shop/limited/expiry.h"

namespace zantrix {
namespace {

/// The time after a loss. It outlives its view, since a carousel makes its views anew whenever it is rebuilt.
struct RescueWindow {
  // True from the start, so that the first view gets its time even when no loss has been reported
  // yet.
  bool availableToResetTime = true;
  DateTime targetBlockTime = kEarliestDateTime;
  Ref<UIRescuePack> holder;
};

}  // namespace

void RescuePack::Grant() {
  const Gifts gifts = Contents();
  RewardDisplayUtility::Claim(gifts, where);
  RewardDisplayUtility::Show(gifts);
  MessageBus::Broadcast(IBuyPackSignal{});
}

void RescuePackChecker::OnCreate() {
  WinLoseManager::OnLose.Subscribe(this, [] { Global<RescueWindow>().availableToResetTime = true; });
}

void UIRescuePack::OnCreate() {
  monoCountdown->RegistryExpireTime({this, [this] { SetBlocked(true); }});
}

void UIRescuePack::OnEnable() {
  RescueWindow& window = Global<RescueWindow>();
  const DateTime now = Calendar::Now();
  const bool fresh = std::exchange(window.availableToResetTime, false);
  if (fresh) {
    // Fractions of a minute count: with `minutesToBlock` at 0.5 the window ends 30 seconds from
    // now.
    window.targetBlockTime = now + round<TimeSpan>(std::chrono::duration<float, std::ratio<60>>(minutesToBlock));
  }
  // A rebuilt view takes over from a holder that is gone or inactive, and inherits its end time.
  // While the holder is still active, a second view stays blocked.
  if (fresh || !window.holder || !window.holder->ActiveAndEnabled()) window.holder = this;

  const bool open = window.holder == this && window.targetBlockTime >= now;
  SetBlocked(!open);
  CountDownTo(*monoCountdown, open ? window.targetBlockTime : now);
}

void UIRescuePack::SetBlocked(bool blocked) {
  SetGreyedOut(*uiEffectManager, blocked);
  buttonPurchase->SetEnabled(!blocked);
  jumpTransition->SetEnabled(!blocked);
}

}  // namespace zantrix
