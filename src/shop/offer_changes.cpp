/*
 * Ties one callback to both events under the same owner, so that one call ends both subscriptions.
 */
#include "shop/offer_changes.h"

#include "shop/buy_pack_signal.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

void OfferChanges::Subscribe(Owner owner, std::function<void()> refresh) {
  // Takes a copy, since the next line moves the original away.
  MessageBus::Subscribe<IBuyPackSignal>(owner, [refresh](const IBuyPackSignal&) { refresh(); });
  IAPManager::onInitPurchaserSuccessEvent.Subscribe(owner, std::move(refresh));
}

void OfferChanges::Unsubscribe(Owner owner) {
  MessageBus::Unsubscribe<IBuyPackSignal>(owner);
  IAPManager::onInitPurchaserSuccessEvent.Unsubscribe(owner);
}

}  // namespace zantrix
