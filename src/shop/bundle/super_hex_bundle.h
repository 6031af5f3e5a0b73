#pragma once

#include <chrono>

#include "shop/bundle/bundle.h"
#include "shop/limited/expiry.h"
#include "shop/store/products.h"

namespace zantrix {

/// The small part of the super hex bundle.
class BundlePartOne : public PartBundle {
 public:
  std::string_view ProductId() const override { return VProductsKeys::C_SUPER_HEX_BUNDLE_ONE_2; }
  Gifts Contents() const override { return MakeGifts(CoinGift(1500), HammerGift(5)); }

 private:
  bool& DataPack() const override;

  FIELDS(BundlePartOne, (PartBundle))
};

/// The middle one.
class BundlePartTwo : public PartBundle {
 public:
  std::string_view ProductId() const override { return VProductsKeys::C_SUPER_HEX_BUNDLE_TWO_4; }
  Gifts Contents() const override { return MakeGifts(CoinGift(3000), HammerGift(2), SwapGift(1)); }

 private:
  bool& DataPack() const override;

  FIELDS(BundlePartTwo, (PartBundle))
};

/// The large one.
class BundlePartThree : public PartBundle {
 public:
  std::string_view ProductId() const override { return VProductsKeys::C_SUPER_HEX_BUNDLE_THREE_6; }
  Gifts Contents() const override { return MakeGifts(CoinGift(3500), HammerGift(2), SwapGift(1), InfHeartGift(20)); }

 private:
  bool& DataPack() const override;

  FIELDS(BundlePartThree, (PartBundle))
};

/// Three parts, offered in the windows that `SuperHexBundleReset` opens. Buying what is left ends it for good.
class SuperHexBundle : public Bundle, public IExpireTime {
 public:
  static bool BundleIsBuy();

  bool Available() const override;
  DateTime ExpireTime() const override;

  std::shared_ptr<PartBundle> partOne = std::make_shared<BundlePartOne>();
  std::shared_ptr<PartBundle> partTwo = std::make_shared<BundlePartTwo>();
  std::shared_ptr<PartBundle> partThree = std::make_shared<BundlePartThree>();

 private:
  ThreePartBundleFactory LoadBundleFactory() const override;
  void MarkBought() override;

  FIELDS(SuperHexBundle, (Bundle))
};

/// Whenever it is enabled, opens the bundle's next window if it is due, or sends the bundle to rest after one.
class SuperHexBundleReset : public Component {
 public:
  /// The levels of a rest.
  static constexpr int LevelRangeToUnlock = 25;
  static constexpr std::chrono::days DaysRange{3};

 private:
  void OnEnable() override;

  FIELDS(SuperHexBundleReset, (Component))
};

}  // namespace zantrix
