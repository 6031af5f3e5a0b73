/*
 * Fills a view from its pack: each gift's text goes to the label for its kind, and the price is
 * looked up by product id. The coin tile runs the same steps first, then adds a picture chosen by
 * product and an optional tag.
 */
#include "shop/packs/pack_views.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/notification_tag.h"

namespace zantrix {

void UIStorePack::Show(const StorePack& pack) {
  for (const auto& gift : pack.Contents()) ShowAmount(*gift);
  IapUtility::ShowPrice(*price, pack.ProductId());
}

void UIStorePack::ShowAmount(const IGift& gift) {
  // Kinds are compared exactly, so a gift of a kind not listed below is passed over.
  const std::type_index kind = gift.Kind();
  if (kind == typeid(CoinGift)) coin->SetText(gift.ToText());
  if (kind == typeid(AddHeartGift)) heart->SetText(gift.ToText());
  // Shares its label with `AddHeartGift`; if a pack held both, the later one in `Contents()` would
  // show.
  if (kind == typeid(InfHeartGift)) heart->SetText(gift.ToText() + " m");
  if (kind == typeid(HammerGift)) hammer->SetText(gift.ToText());
  if (kind == typeid(SwapGift)) swap->SetText(gift.ToText());
  if (kind == typeid(RefreshGift)) refresh->SetText(gift.ToText());
}

void UICoinPack::Show(const CoinPack& pack) {
  UIStorePack::Show(pack);
  coinImage->SetSprite(SpriteOf(pack.product));
  specialTag->GetNode().SetActive(pack.showTag);
  specialTag->SetNameTag(pack.tagName);
}

const Sprite& UICoinPack::SpriteOf(std::string_view productId) const {
  if (productId == VProductsKeys::C_COIN_PACK_8) return Pack8Dollar;
  if (productId == VProductsKeys::C_COIN_PACK_15) return Pack15Dollar;
  if (productId == VProductsKeys::C_COIN_PACK_30) return Pack30Dollar;
  if (productId == VProductsKeys::C_COIN_PACK_55) return Pack55Dollar;
  if (productId == VProductsKeys::C_COIN_PACK_100) return Pack100Dollar;
  // Serves `C_COIN_PACK_2` and also every id not listed above.
  return Pack2Dollar;
}

}  // namespace zantrix
