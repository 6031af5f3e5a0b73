#pragma once

#include <optional>
#include <string>

#include "shop/packs/store_pack.h"

namespace zantrix {

/// A part of a bundle, which can also be bought alone, once.
class PartBundle : public StorePack {
 public:
  PartBundle() { where = "bundle_popup"; }

  bool Available() const final { return !DataPack(); }

 private:
  void Grant() final;

  /// The flag in the player's record that says that it is bought.
  virtual bool& DataPack() const = 0;

  FIELDS(PartBundle, (StorePack))
};

/// The parts of a bundle that are left, as one product.
struct AvailableBundleInfo {
  Gifts gifts;
  std::string productKey;

  FIELDS(AvailableBundleInfo, (), gifts, productKey)
};

/// Finds the product for whichever of three parts are left.
struct ThreePartBundleFactory {
  /// None once all are bought.
  std::optional<AvailableBundleInfo> GetAvailableBundle() const;

  const PartBundle& first;
  const PartBundle& second;
  const PartBundle& third;
  std::string_view firstSecondKey;
  std::string_view secondThirdKey;
  std::string_view firstThirdKey;
  std::string_view bundleKey;
};

/// Sells the parts that were left when it was last updated.
class Bundle : public StorePack {
 public:
  Bundle() { where = "bundle_popup"; }

  void UpdateAvailableBundle() { availablePurchasable = LoadBundleFactory().GetAvailableBundle(); }

  void OnPurchase() final;
  /// Both are empty while there is nothing to sell.
  std::string_view ProductId() const final;
  Gifts Contents() const final { return availablePurchasable ? availablePurchasable->gifts : Gifts(); }

 private:
  virtual ThreePartBundleFactory LoadBundleFactory() const = 0;

  /// Listed, so that a purchase delivers what was on offer when it began, however late the store answers.
  std::optional<AvailableBundleInfo> availablePurchasable;

  FIELDS(Bundle, (StorePack), availablePurchasable)
};

}  // namespace zantrix
