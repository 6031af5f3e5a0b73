/*
 * Carries a store purchase from the tap to the delivery of the gifts, which starts only when the
 * reported product is the pack's own.
 */
#include "shop/packs/store_pack.h"

#include "meta/rewards/reward_display_utility.h"
#include "shop/buy_pack_signal.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

void StorePack::OnPurchase() { IAPManager::BuyProductID(ProductId(), *this, where); }

void StorePack::OnReceived(std::string_view productId) {
  if (productId == ProductId()) Grant();
}

void StorePack::Grant() {
  const Gifts gifts = Contents();
  RewardDisplayUtility::Claim(gifts, where, ItemId());
  // Comes before the broadcast, so that listeners that ask `Available()` get the new answer.
  MarkBought();
  MessageBus::Broadcast(IBuyPackSignal{});
  RewardDisplayUtility::Show(gifts);
}

}  // namespace zantrix
