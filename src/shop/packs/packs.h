/*
 * Describes each pack by a product id, its gifts and a rule for being on sale. The views read
 * their texts from `Contents()`, and a coin purchase claims from it too, so a change to a gift
 * reaches both. `MarkBought` records a purchase for the packs that go off sale by day or once,
 * while two others override `Grant` instead.
 */
#pragma once

#include "shop/packs/store_pack.h"
#include "shop/store/products.h"

namespace zantrix {

/// Coins, always on sale.
class CoinPack : public StorePack {
 public:
  // Views the string in the field, so the result must not outlive the pack or a change of
  // `product`.
  std::string_view ProductId() const override { return product; }
  Gifts Contents() const override { return MakeGifts(coinGift); }

  CoinGift coinGift;
  // Also picks the tile's picture. As one class serves every coin product, an `IAPPoolManager`
  // takes at most one of them in a carousel.
  std::string product = VProductsKeys::C_COIN_PACK_2;
  std::string itemId = "coin_pack";
  // Shows or hides the tag; `tagName` is handed to it in both cases.
  bool showTag = false;
  std::string tagName;

 private:
  // Records nothing as bought, so coins can be bought again at once.
  void Grant() override;

  FIELDS(CoinPack, (StorePack), coinGift, product, itemId, showTag, tagName)
};

/// The small one of the packs that are sold once a local day.
class CommonPack : public StorePack {
 public:
  // Goes by the calendar day, not by 24 hours: bought at 23:00, the pack is back an hour later.
  bool Available() const override;
  std::string_view ProductId() const override { return VProductsKeys::C_COMMON_PACK_2; }
  // Holds no swaps, so its view can do without that text.
  Gifts Contents() const override { return MakeGifts(coinGift, infHeartGift, hammerGift, refreshGift); }

 private:
  void MarkBought() override;

  CoinGift coinGift{1000};
  HammerGift hammerGift{2};
  RefreshGift refreshGift{2};
  InfHeartGift infHeartGift{10};

  FIELDS(CommonPack, (StorePack), coinGift, hammerGift, refreshGift, infHeartGift)
};

/// The middle one.
class DailyPack : public StorePack {
 public:
  // Has a stored day of its own, so buying the small or the large pack leaves this one on sale.
  bool Available() const override;
  std::string_view ProductId() const override { return VProductsKeys::C_DAILY_PACK_5; }
  Gifts Contents() const override { return MakeGifts(coinGift, infHeartGift, hammerGift, swapGift, refreshGift); }

 private:
  void MarkBought() override;
  std::string_view ItemId() const override { return itemId; }

  std::string itemId = "daily_pack";
  CoinGift coinGift{1500};
  HammerGift hammerGift{5};
  SwapGift swapGift{2};
  RefreshGift refreshGift{5};
  InfHeartGift infHeartGift{15};

  FIELDS(DailyPack, (StorePack), itemId, coinGift, hammerGift, swapGift, refreshGift, infHeartGift)
};

/// The large one.
class SuperDailyPack : public StorePack {
 public:
  bool Available() const override;
  std::string_view ProductId() const override { return VProductsKeys::C_SUPER_DAILY_PACK_10; }
  // The same kinds as in `DailyPack`. By default the amounts are doubled, except for swaps, which
  // go from 2 to 5.
  Gifts Contents() const override { return MakeGifts(coinGift, infHeartGift, hammerGift, swapGift, refreshGift); }

 private:
  void MarkBought() override;

  CoinGift coinGift{3000};
  HammerGift hammerGift{10};
  SwapGift swapGift{5};
  RefreshGift refreshGift{10};
  InfHeartGift infHeartGift{30};

  FIELDS(SuperDailyPack, (StorePack), coinGift, hammerGift, swapGift, refreshGift, infHeartGift)
};

/// Coins and power-ups, sold once.
class HexaPack : public StorePack {
 public:
  // Goes by a flag and not a day, so once bought it does not come back the next morning.
  bool Available() const override;
  std::string_view ProductId() const override { return VProductsKeys::C_HEXA_PACK_4; }
  Gifts Contents() const override { return MakeGifts(coinGift, hammerGift, swapGift, refreshGift); }

 private:
  void MarkBought() override;

  CoinGift coinGift{2500};
  HammerGift hammerGift{4};
  SwapGift swapGift{2};
  RefreshGift refreshGift{5};

  FIELDS(HexaPack, (StorePack), coinGift, hammerGift, swapGift, refreshGift)
};

/// Ends the advertisements that the player does not ask for.
class NoAdsPack : public StorePack {
 public:
  bool Available() const override;
  std::string_view ProductId() const override { return VProductsKeys::C_NO_AD_PACK_7; }
  // Leaves the view with just a price to fill. What the player gets is the flag set in `Grant`.
  Gifts Contents() const override { return {}; }

 private:
  void Grant() override;

  FIELDS(NoAdsPack, (StorePack))
};

}  // namespace zantrix
