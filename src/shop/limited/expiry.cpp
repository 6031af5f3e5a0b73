/*
 * Arms a countdown for a single end time, and switches the grey look of a view.
 */
#include "shop/limited/expiry.h"

#include "framework/widgets/ui_effect_manager.h"
#include "meta/time/countdown.h"

namespace zantrix {

void CountDownTo(MonoCountdown& countdown, DateTime end) {
  countdown.SetHasLoop(false);
  countdown.SetupTargetTime(std::make_unique<CustomTargetTime>(end));
  countdown.StartCountDown();
}

void SetGreyedOut(UIEffectManager& effects, bool grey) {
  effects.Set([grey](UIEffect& effect) {
    effect.SetEnabled(grey);
    // Taking the look away just disables the effect; its settings are written anew at the next
    // greying.
    if (!grey) return;
    effect.SetGrayscale(1);
    effect.SetMultiply(1);
    effect.SetBlur(0);
  });
}

}  // namespace zantrix
