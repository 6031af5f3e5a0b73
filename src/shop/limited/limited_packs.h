#pragma once

#include <chrono>

#include "shop/limited/expiry.h"
#include "shop/packs/store_pack.h"
#include "shop/store/products.h"

namespace zantrix {

/// Notes the first home visit of each UTC day, from which the limited packs count their hours.
class FirstTimeDailyLogin : public Component {
  void OnEnable() override { UpdateNewDailyLogin(); }

  static void UpdateNewDailyLogin();

  FIELDS(FirstTimeDailyLogin, (Component))
};

/// A pack that is sold once, and until then offered for the first hours of each day's play.
class LimitedPack : public StorePack, public IExpireTime {
 public:
  bool Available() const final { return Unlocked() && ExpireTime() >= Calendar::Now(); }
  DateTime ExpireTime() const final;
  Gifts Contents() const final { return MakeGifts(coinGift, infHeartGift, refreshGift, hammerGift, swapGift); }

 protected:
  LimitedPack(CoinGift coins, HammerGift hammers, SwapGift swaps, RefreshGift refreshes, InfHeartGift lives)
      : coinGift(coins), hammerGift(hammers), swapGift(swaps), refreshGift(refreshes), infHeartGift(lives) {}

 private:
  /// Whether the player has come far enough and has yet to buy it.
  virtual bool Unlocked() const = 0;
  virtual std::chrono::hours Limit() const = 0;

  CoinGift coinGift;
  HammerGift hammerGift;
  SwapGift swapGift;
  RefreshGift refreshGift;
  InfHeartGift infHeartGift;

  FIELDS(LimitedPack, (StorePack), coinGift, hammerGift, swapGift, refreshGift, infHeartGift)
};

/// The first limited pack.
class WelcomePack : public LimitedPack {
 public:
  /// The level to pass.
  static constexpr int LevelToUnlock = 7;
  static constexpr std::chrono::hours LimitHours{2};

  WelcomePack() : LimitedPack(CoinGift(3500), HammerGift(2), SwapGift(1), RefreshGift(3), InfHeartGift(15)) {}

  std::string_view ProductId() const override { return VProductsKeys::C_WELCOME_PACK_2; }

 private:
  bool Unlocked() const override;
  std::chrono::hours Limit() const override { return LimitHours; }
  void MarkBought() override;

  FIELDS(WelcomePack, (LimitedPack))
};

/// The one that follows when the welcome pack is bought.
class GreetingPack : public LimitedPack {
 public:
  /// The level to pass.
  static constexpr int LevelToUnlock = 10;
  static constexpr std::chrono::hours LimitHours{3};

  GreetingPack() : LimitedPack(CoinGift(5000), HammerGift(4), SwapGift(4), RefreshGift(5), InfHeartGift(25)) {}

  std::string_view ProductId() const override { return VProductsKeys::C_GREETING_PACK_5; }

 private:
  bool Unlocked() const override;
  std::chrono::hours Limit() const override { return LimitHours; }
  void MarkBought() override;

  FIELDS(GreetingPack, (LimitedPack))
};

}  // namespace zantrix
