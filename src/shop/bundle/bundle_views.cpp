/*
 * Fills the bundle's popup and its card in the shop. Both `Show` methods for the bundle update it
 * first, so that product id and gifts match the parts still for sale. The popup then binds each
 * part to a view of its own.
 */
#include "shop/bundle/bundle_views.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/time/countdown.h"

namespace zantrix {

void UIBundlePart::Show(const PartBundle& part) {
  UIStorePack::Show(part);
  IapUtility::ShowPrice(*soldPrice, part.ProductId());
  pack->SetActive(part.Available());
  sold->SetActive(!part.Available());
}

void UISuperHexBundle::Show(SuperHexBundle& bundle) {
  bundle.UpdateAvailableBundle();
  CountDownTo(*monoCountdown, bundle.ExpireTime());
  Adapter::Bind(bundle.partOne, *uiBundlePartOne);
  Adapter::Bind(bundle.partTwo, *uiBundlePartTwo);
  Adapter::Bind(bundle.partThree, *uiBundlePartThree);

  const int packCount = bundle.partOne->Available() + bundle.partTwo->Available() + bundle.partThree->Available();
  saleTag->SetActive(packCount > 1);
  // With no part left the product id is empty, so no price is looked up.
  if (packCount > 0) IapUtility::ShowPrice(*price, bundle.ProductId());
}

void SuperHexBundleShopElement::Show(SuperHexBundle& bundle) {
  bundle.UpdateAvailableBundle();
  UIStorePack::Show(bundle);
  // Looks at the pooled gifts of the parts that are left. If only the first part remains, these
  // are coins and hammers, and both entries below are hidden.
  const auto holds = [gifts = bundle.Contents()](std::type_index kind) {
    return std::ranges::count(gifts, kind, &IGift::Kind) > 0;
  };
  heartEntry->SetActive(holds(typeid(InfHeartGift)));
  swapEntry->SetActive(holds(typeid(SwapGift)));
  SetExpireTime(bundle.ExpireTime());
  SetupPack();
}

void SuperHexBundleShopElement::OnCreate() {
  UILimitTimePurchasable::OnCreate();
  buttonPopUp->onClick.Subscribe(this, [this] { OpenPopUp(); });
}

void SuperHexBundleShopElement::OpenPopUp() {
  // Checked again at the click, since the window may have ended while the card was on screen.
  if (purchasable && purchasable->Available()) IPopupPack::Open(type, purchasable);
}

}  // namespace zantrix
