/*
 * Sells the parts of a bundle one by one, or those that are left as one product. Buying a part
 * sets its flag in the player's record, and the factory reads the flags through `Available` to
 * choose the product key and pool the gifts.
 */
#include "shop/bundle/bundle.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "meta/gifts/reward_combiner.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "shop/buy_pack_signal.h"

namespace zantrix {

void PartBundle::Grant() {
  const Gifts gifts = Contents();
  RewardDisplayUtility::Claim(gifts, where);
  RewardDisplayUtility::Show(gifts);
  // Set before the save and the broadcast, so that the record includes the flag and listeners
  // already find the part sold.
  DataPack() = true;
  Database::SaveDataToServer();
  MessageBus::Broadcast(IBuyPackSignal{});
}

std::optional<AvailableBundleInfo> ThreePartBundleFactory::GetAvailableBundle() const {
  Gifts gifts;
  for (const PartBundle* part : {&first, &second, &third}) {
    if (part->Available()) std::ranges::copy(part->Contents(), std::back_inserter(gifts));
  }
  if (gifts.empty()) return std::nullopt;

  // One bit for each part that is left, the first part's lowest.
  const std::array<std::string_view, 8> keyMap = {
      "",       first.ProductId(), second.ProductId(), firstSecondKey, third.ProductId(), firstThirdKey, secondThirdKey,
      bundleKey};
  // With the first and third parts left this is 1 + 4 = 5, which picks `firstThirdKey`.
  const int left = first.Available() | second.Available() << 1 | third.Available() << 2;
  return AvailableBundleInfo{.gifts = RewardCombiner::Combine(gifts), .productKey = std::string(keyMap[left])};
}

void Bundle::OnPurchase() {
  // While nothing is left to sell there is no product id to buy.
  if (availablePurchasable) StorePack::OnPurchase();
}

std::string_view Bundle::ProductId() const {
  return availablePurchasable ? availablePurchasable->productKey : std::string_view();
}

}  // namespace zantrix
