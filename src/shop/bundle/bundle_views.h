#pragma once

#include <string>

#include "shop/bundle/super_hex_bundle.h"
#include "shop/limited/limited_views.h"

namespace zantrix {

/// A part in the bundle's popup: for sale, or sold.
class UIBundlePart : public UIStorePack {
 public:
  void Show(const PartBundle& part);

 private:
  Ref<Text> soldPrice;
  Ref<Node> sold;
  Ref<Node> pack;

  FIELDS(UIBundlePart, (UIStorePack), soldPrice, sold, pack)
};

/// The three parts, and the price of all that are left.
class UISuperHexBundle : public UIPurchasable {
 public:
  void Show(SuperHexBundle& bundle);

 private:
  Ref<UIBundlePart> uiBundlePartOne;
  Ref<UIBundlePart> uiBundlePartTwo;
  Ref<UIBundlePart> uiBundlePartThree;
  Ref<Text> price;
  /// Shown while there is more than one part to save on.
  Ref<Node> saleTag;
  Ref<MonoCountdown> monoCountdown;

  FIELDS(UISuperHexBundle, (UIPurchasable), uiBundlePartOne, uiBundlePartTwo, uiBundlePartThree, price, saleTag,
         monoCountdown)
};

/// Sells the `SuperHexBundle` and its parts.
class SuperHexBundlePopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/SuperHexBundlePopUp";

  FIELDS(SuperHexBundlePopup, (UIPackElement))
};

/// The bundle's card in the shop. It shows all that is left, and leads to the popup.
class SuperHexBundleShopElement : public UILimitTimePurchasable {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/SuperHexBundleElement";

  void Show(SuperHexBundle& bundle);

 private:
  void OnCreate() override;

  void OpenPopUp();

  Ref<Button> buttonPopUp;
  /// The popup's address.
  std::string type = SuperHexBundlePopup::kPath;
  /// The kinds of gift that only some parts hold.
  Ref<Node> heartEntry;
  Ref<Node> swapEntry;

  FIELDS(SuperHexBundleShopElement, (UILimitTimePurchasable), buttonPopUp, type, heartEntry, swapEntry)
};

}  // namespace zantrix
