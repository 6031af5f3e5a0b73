/*
 * Registers the bundle's offers and views, then ties them together with adapters and a shop
 * element. `SuperHexBundle` has two adapters, one for the popup's view and one for the shop card.
 */
#include "shop/bundle/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/ui_effect_manager.h"
#include "meta/gifts/gift_view.h"
#include "meta/time/countdown.h"
#include "shop/bundle/bundle_views.h"
#include "shop/screen/element_shop_manager.h"

namespace zantrix {

using SuperHexBundleAdapter = ShowAdapter<UISuperHexBundle, SuperHexBundle>;
using BundleElementAdapter = ShowAdapter<SuperHexBundleShopElement, SuperHexBundle>;
using BundlePartOneAdapter = ShowAdapter<UIBundlePart, BundlePartOne>;
using BundlePartTwoAdapter = ShowAdapter<UIBundlePart, BundlePartTwo>;
using BundlePartThreeAdapter = ShowAdapter<UIBundlePart, BundlePartThree>;

void RegisterBundle(Types& types) {
  types.Add<BundlePartOne, BundlePartTwo, BundlePartThree, SuperHexBundle, SuperHexBundleReset>();
  types.Add<UIBundlePart, UISuperHexBundle, SuperHexBundlePopup, SuperHexBundleShopElement>();
  Adapter::Add<SuperHexBundleAdapter, BundleElementAdapter>();
  // Each part needs its own entry, since the lookup goes by the offer's exact class and an adapter
  // for `PartBundle` would not be found.
  Adapter::Add<BundlePartOneAdapter, BundlePartTwoAdapter, BundlePartThreeAdapter>();
  ElementShopManager::Add<SuperHexBundle, SuperHexBundleShopElement>();
}

}  // namespace zantrix
