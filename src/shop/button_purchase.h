/*
 * Turns a click into a purchase of the offer that the view holds at that moment, if it is
 * available.
 */
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "shop/purchasable.h"

namespace zantrix {

/// Buys the offer of its view.
class ButtonPurchase : public Component, public IClickHandler {
 public:
  void OnClick() override {
    // Held locally, in case the view is given another offer during the purchase.
    const Offer offer = uiPurchasable->purchasable;
    if (offer && offer->Available()) offer->OnPurchase();
  }

 private:
  Ref<UIPurchasable> uiPurchasable;

  FIELDS(ButtonPurchase, (Component), uiPurchasable)
};

}  // namespace zantrix
