#pragma once

#include "shop/purchasable.h"

namespace zantrix {

/// Chooses the offers of a carousel, at most one of each class.
class IIAPLoadDataStrategy {
 public:
  virtual ~IIAPLoadDataStrategy() = default;

  virtual Offers DataAvailable() const = 0;
};

/// Those of a list that are on sale.
class IAPLoadShopScrollerStrategy : public IIAPLoadDataStrategy {
 public:
  Offers DataAvailable() const override;

 private:
  Offers data;

  FIELDS(IAPLoadShopScrollerStrategy, (IIAPLoadDataStrategy), data)
};

/// For a player in trouble: packs with lives first when there are none left, and a last resort when all else is bought.
class IAPLoseGameDataStrategy : public IIAPLoadDataStrategy {
 public:
  Offers DataAvailable() const override;

 private:
  Offers packsOutOfHeart;
  Offers packs;
  Offers packsOutOfNormalPack;

  FIELDS(IAPLoseGameDataStrategy, (IIAPLoadDataStrategy), packsOutOfHeart, packs, packsOutOfNormalPack)
};

}  // namespace zantrix
