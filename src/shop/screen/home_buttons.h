#pragma once

#include <string>

#include "engine/ui/pointer_handlers.h"
#include "shop/purchasable.h"

namespace zantrix {

/// Opens the popup of an offer, and is gone while the offer is not on sale.
class ButtonPack : public Component, public IClickHandler {
 public:
  const Offer& Purchasable() const { return purchasable; }

  void OnClick() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The popup's address.
  std::string type;
  Offer purchasable;

  FIELDS(ButtonPack, (Component), type, purchasable)
};

/// Sells the no-ads pack at home, until it is bought. Its texts are authored.
class UINoAdsPackHome : public UIPurchasable {
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  FIELDS(UINoAdsPackHome, (UIPurchasable))
};

}  // namespace zantrix
