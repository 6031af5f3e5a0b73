/*
 * Runs the offer buttons at home. Enabling a button subscribes it to `IBuyPackSignal` and checks
 * its offer at once; each later signal repeats the check, and disabling the button ends the
 * subscription.
 */
#include "shop/screen/home_buttons.h"

#include "shop/buy_pack_signal.h"
#include "shop/packs/packs.h"
#include "shop/screen/pack_popup.h"

namespace zantrix {
namespace {

/// Switches the button off once its offer is no longer on sale, which may be now.
void ShowWhileAvailable(Component& button, Offer offer) {
  // The copied pointer keeps the offer alive, but the button is held by reference, so the
  // subscription must end before the button does.
  const auto check = [&button, offer](const IBuyPackSignal&) { button.GetNode().SetActive(offer->Available()); };
  // Comes before the check, which may switch the button off: `OnDisable` then finds a subscription
  // to remove.
  MessageBus::Subscribe<IBuyPackSignal>(button, check);
  check({});
}

}  // namespace

void ButtonPack::OnClick() {
  if (purchasable->Available()) IPopupPack::Open(type, purchasable);
}

void ButtonPack::OnEnable() { ShowWhileAvailable(*this, purchasable); }

void ButtonPack::OnDisable() { MessageBus::Unsubscribe<IBuyPackSignal>(this); }

void UINoAdsPackHome::OnCreate() {
  const auto pack = std::make_shared<NoAdsPack>();
  pack->where = "home";
  purchasable = pack;
}

void UINoAdsPackHome::OnEnable() { ShowWhileAvailable(*this, purchasable); }

void UINoAdsPackHome::OnDisable() { MessageBus::Unsubscribe<IBuyPackSignal>(this); }

}  // namespace zantrix
