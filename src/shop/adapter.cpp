/*
 * Keeps one table of binders, filled through `Add` and read by `Bind`, which looks up the exact
 * runtime classes of offer and view, hands the offer to the view and then lets the adapter fill
 * the view in.
 */
#include "shop/adapter.h"

#include <map>
#include <stdexcept>

#include "engine/ui/text.h"
#include "shop/store/iap_manager.h"

namespace zantrix {
namespace {

struct Registry {
  /// By the offer's class, then the view's.
  std::map<std::pair<std::type_index, std::type_index>, void (*)(UIPurchasable&, IPurchasable&)> binders;
};

}  // namespace

void Adapter::Add(std::type_index offer, std::type_index view, Binder binder) {
  if (!Global<Registry>().binders.emplace(std::pair(offer, view), binder).second) {
    throw std::logic_error(fmt::format("a second adapter for {} and {}", offer.name(), view.name()));
  }
}

void Adapter::Bind(Offer offer, UIPurchasable& view) {
  // Taken before `offer` is moved from below; through the reference `typeid` also yields the
  // object's real class, not the interface.
  IPurchasable& bound = *offer;
  const auto& binders = Global<Registry>().binders;
  const auto entry = binders.find({typeid(bound), typeid(view)});
  if (entry == binders.end()) {
    throw std::logic_error(
        fmt::format("Adapter with {} and UI {}", FullTypeName(typeid(bound)), FullTypeName(typeid(view))));
  }
  // Assigned only after the lookup, so a missing adapter leaves the view with its former offer.
  view.purchasable = std::move(offer);
  entry->second(view, bound);
}

void IapUtility::ShowPrice(Text& label, std::string_view productId) {
  if (std::string price = IAPManager::GetProductPrice(productId); IsValidPrice(price)) label.SetText(std::move(price));
}

}  // namespace zantrix
