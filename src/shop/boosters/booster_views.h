/*
 * Defines the views of booster offers and the adapters that fill them. Each adapter names one view
 * class and one offer class, and `Adapter` finds it by exactly that pair. The plain view serves
 * the video offer, and the extended one adds a price for coins and money.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "shop/adapter.h"
#include "shop/boosters/booster_offers.h"

namespace zantrix {

/// Shows a power-up and how many uses of it an offer gives.
class UIBoosterPurchase : public UIPurchasable {
 public:
  void Set(const IGift& gift);

 private:
  Sprite hammer;
  Sprite swap;
  Sprite refresh;
  Ref<Image> image;
  Ref<Text> value;

  FIELDS(UIBoosterPurchase, (UIPurchasable), hammer, swap, refresh, image, value)
};

/// The same with a price.
class UIBoosterExpandPurchase : public UIBoosterPurchase {
 public:
  using UIBoosterPurchase::Set;
  // The `using` above keeps the gift overload visible, which this one would otherwise hide.
  void Set(std::string price);

  // Public because `BoosterIapAdapter` passes it to `IapUtility::ShowPrice`.
  Ref<Text> label;

  FIELDS(UIBoosterExpandPurchase, (UIBoosterPurchase), label)
};

struct BoosterAdsAdapter : IIapAdapter<UIBoosterPurchase, BoosterAds> {
  void Bind(UIBoosterPurchase& view, BoosterAds& offer) const override;
};

struct BoosterCoinAdapter : IIapAdapter<UIBoosterExpandPurchase, BoosterCoin> {
  void Bind(UIBoosterExpandPurchase& view, BoosterCoin& offer) const override;
};

struct BoosterIapAdapter : IIapAdapter<UIBoosterExpandPurchase, BoosterIap> {
  void Bind(UIBoosterExpandPurchase& view, BoosterIap& offer) const override;
};

}  // namespace zantrix
