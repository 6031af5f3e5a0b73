/*
 * Counts down to an offer's end, in its view and on a home button. The view is filled first, then
 * its countdown is armed, and then it is greyed or cleared by whether the offer is on sale. When
 * the time is up the view turns grey, while the button is hidden.
 */
#include "shop/limited/limited_views.h"

#include "framework/widgets/ui_effect_manager.h"
#include "meta/time/countdown.h"
#include "shop/screen/home_buttons.h"

namespace zantrix {

void UILimitTimePurchasable::Show(const LimitedPack& pack) {
  UIStorePack::Show(pack);
  SetExpireTime(pack.ExpireTime());
  SetupPack();
}

void UILimitTimePurchasable::OnCreate() {
  monoCountdown->RegistryExpireTime({this, [this] { BlockPack(); }});
}

void UILimitTimePurchasable::SetExpireTime(DateTime time) { CountDownTo(*monoCountdown, time); }

// A view with no offer bound to it turns grey too.
void UILimitTimePurchasable::SetupPack() { purchasable && purchasable->Available() ? UnBlockPack() : BlockPack(); }

void UILimitTimePurchasable::BlockPack() { SetGreyedOut(*uiEffectManager, true); }

void UILimitTimePurchasable::UnBlockPack() { SetGreyedOut(*uiEffectManager, false); }

void ExpireTimeInPackButton::OnEnable() {
  const Offer& offer = buttonPack->Purchasable();
  // Picks out the offers that end. For others, and for those not on sale, no countdown starts
  // here.
  const auto* limited = dynamic_cast<const IExpireTime*>(offer.get());
  if (!limited || !offer->Available()) return;
  CountDownTo(*monoCountdown, limited->ExpireTime());
  monoCountdown->RegistryExpireTime({this, [this] { buttonPack->GetNode().SetActive(false); }});
}

void ExpireTimeInPackButton::OnDisable() {
  if (monoCountdown) monoCountdown->UnRegistryExpireTime(this);
}

}  // namespace zantrix
