#pragma once

#include <memory>
#include <string>

#include "meta/gifts/gift.h"
#include "shop/purchasable.h"

namespace zantrix {

/// Uses of a power-up, as `UIBuyBooster` sells them. Buying them changes no other offer.
class BoosterOffer : public IPurchasable {
 public:
  BoosterOffer() = default;
  BoosterOffer(std::shared_ptr<IGift> gift, std::string where) : gift(std::move(gift)), where(std::move(where)) {}

  std::shared_ptr<IGift> gift;
  std::string where;

 protected:
  /// Grants the gift, hides the booster popup and then opens the reward popup.
  void AddGift() const;

  FIELDS(BoosterOffer, (IPurchasable), gift, where)
};

/// For a rewarded video.
class BoosterAds : public BoosterOffer {
 public:
  using BoosterOffer::BoosterOffer;

  void OnPurchase() override;
};

/// For coins. When they run short it opens the shop.
class BoosterCoin : public BoosterOffer {
 public:
  BoosterCoin(std::shared_ptr<IGift> gift, int price, std::string where)
      : BoosterOffer(std::move(gift), std::move(where)), price(price) {}

  void OnPurchase() override;

  int price;
};

/// For money.
class BoosterIap : public BoosterOffer {
 public:
  BoosterIap() = default;
  BoosterIap(std::shared_ptr<IGift> gift, std::string productId, std::string where)
      : BoosterOffer(std::move(gift), std::move(where)), productId(std::move(productId)) {}

  void OnPurchase() override;
  void OnReceived(std::string_view id) override;

  std::string productId;

  FIELDS(BoosterIap, (BoosterOffer), productId)
};

}  // namespace zantrix
