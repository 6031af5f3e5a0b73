#pragma once

#include "framework/popups/popup.h"

namespace zantrix {

/// The shop.
class UIShop : public Component, public IPopUp {
 public:
  static constexpr auto kPath = "Offer/UIShop";

  FIELDS(UIShop, (Component))
};

}  // namespace zantrix
