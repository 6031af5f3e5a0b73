#pragma once

#include <string_view>
#include <typeindex>

#include "shop/purchasable.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

/// The base of the adapter that copies one class of offer into one class of view.
template <class V, class O>
struct IIapAdapter {
  using ViewType = V;
  using OfferType = O;

  virtual ~IIapAdapter() = default;
  virtual void Bind(V& view, O& offer) const = 0;
};

/// Binds any offer to any view, through the adapter for exactly their classes.
class Adapter {
 public:
  /// For a module's `Register...` function. A second adapter for a pair throws.
  template <class... Adapters>
  static void Add() {
    (Add(typeid(typename Adapters::OfferType), typeid(typename Adapters::ViewType), &BindWith<Adapters>), ...);
  }

  /// From now on the view's button buys this offer. Throws when there is no such adapter.
  static void Bind(Offer offer, UIPurchasable& view);

 private:
  using Binder = void (*)(UIPurchasable&, IPurchasable&);

  template <class A>
  static void BindWith(UIPurchasable& view, IPurchasable& offer) {
    A().Bind(dynamic_cast<typename A::ViewType&>(view), dynamic_cast<typename A::OfferType&>(offer));
  }
  static void Add(std::type_index offer, std::type_index view, Binder binder);
};

/// The price rule of every adapter.
struct IapUtility {
  static bool IsValidPrice(std::string_view price) { return !price.empty(); }
  /// Writes the store's price. While there is none the label keeps its text.
  static void ShowPrice(Text& label, std::string_view productId);
};

}  // namespace zantrix
