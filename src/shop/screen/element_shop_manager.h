#pragma once

#include <string_view>
#include <typeindex>

#include "shop/purchasable.h"

namespace zantrix {

/// Knows which template shows which class of offer in the shop's lists and in carousels.
class ElementShopManager {
 public:
  /// For a module's `Register...` function. `View::kElementPath` is the template. A second view for an offer throws.
  template <class OfferClass, class View>
  static void Add() {
    Add(typeid(OfferClass), View::kElementPath);
  }

  /// A new view for the offer's exact class, not yet bound. Throws when there is no template for it.
  static UIPurchasable& Get(const IPurchasable& offer, Node* parent);

 private:
  static void Add(std::type_index offer, std::string_view path);
};

}  // namespace zantrix
