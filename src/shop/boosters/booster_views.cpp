/*
 * Fills the booster views from their offers: the icon and the number of uses come from the gift,
 * the price from the coin amount or from the store.
 */
#include "shop/boosters/booster_views.h"

#include "engine/ui/text.h"
#include "meta/coins/amount.h"

namespace zantrix {

void UIBoosterPurchase::Set(const IGift& gift) {
  const std::type_index kind = gift.Kind();
  // Every kind other than hammer and swap gets the `refresh` sprite, so a further kind of gift
  // needs a case of its own here.
  image->SetSprite(kind == typeid(HammerGift) ? hammer : kind == typeid(SwapGift) ? swap : refresh);
  value->SetText("x" + gift.ToText());
}

void UIBoosterExpandPurchase::Set(std::string price) { label->SetText(std::move(price)); }

void BoosterAdsAdapter::Bind(UIBoosterPurchase& view, BoosterAds& offer) const { view.Set(*offer.gift); }

void BoosterCoinAdapter::Bind(UIBoosterExpandPurchase& view, BoosterCoin& offer) const {
  view.Set(*offer.gift);
  view.Set(FormatAmount(offer.price));
}

void BoosterIapAdapter::Bind(UIBoosterExpandPurchase& view, BoosterIap& offer) const {
  view.Set(*offer.gift);
  IapUtility::ShowPrice(*view.label, offer.productId);
}

}  // namespace zantrix
