/*
 * Binds the popup's offers to its views by position, first in `Set` and again when the store
 * reports that it is ready, so that prices missing at first are filled in.
 */
#include "shop/boosters/ui_buy_booster.h"

#include "shop/adapter.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

void UIBuyBooster::Set(Ref<Node> mode, Offers offers) {
  purchasable = std::move(offers);
  for (const Ref<Node>& header : {Hammer, Refresh, Swap}) header->SetActive(header == mode);
  BindAll();
}

void UIBuyBooster::OnEnable() {
  IAPManager::onInitPurchaserSuccessEvent.Subscribe(this, [this] { BindAll(); });
}

void UIBuyBooster::OnDisable() {
  IAPManager::onInitPurchaserSuccessEvent.Unsubscribe(this);
  purchasable.clear();
}

void UIBuyBooster::BindAll() {
  // `at` throws when there are more offers than views; with fewer, the remaining views are left as
  // they are.
  for (std::size_t i = 0; i < purchasable.size(); ++i) Adapter::Bind(purchasable[i], *uiPurchasable.at(i));
}

}  // namespace zantrix
