#pragma once

#include <vector>

#include "framework/popups/popup.h"
#include "shop/purchasable.h"

namespace zantrix {

/// Sells more of a power-up that has run out.
class UIBuyBooster : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Iap/UIBuyBooster";

  /// Shows the header `mode`, one of the three below, and binds an offer to each view. The caller shows the popup.
  void Set(Ref<Node> mode, Offers offers);

  Ref<Node> Hammer;
  Ref<Node> Refresh;
  Ref<Node> Swap;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void BindAll();

  std::vector<Ref<UIPurchasable>> uiPurchasable;

  Offers purchasable;

  FIELDS(UIBuyBooster, (Component), Hammer, Refresh, Swap, uiPurchasable)
};

}  // namespace zantrix
