/*
 * Keeps a global table from offer class to the path of its view template. Registration fills it
 * through `Add`, and `Get` looks up an offer and spawns a new view on each call.
 */
#include "shop/screen/element_shop_manager.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/assets/assets.h"

namespace zantrix {
namespace {

struct ViewTemplates : std::map<std::type_index, std::string> {};

}  // namespace

void ElementShopManager::Add(std::type_index offer, std::string_view path) {
  if (!Global<ViewTemplates>().emplace(offer, path).second) {
    throw std::logic_error(fmt::format("{} is a second view template for its offer", path));
  }
}

UIPurchasable& ElementShopManager::Get(const IPurchasable& offer, Node* parent) {
  const auto& templates = Global<ViewTemplates>();
  // `typeid` on the reference yields the offer's dynamic class, so a subclass needs an entry of
  // its own.
  const auto entry = templates.find(typeid(offer));
  if (entry == templates.end()) throw DataError("no view template shows a " + TypeName(typeid(offer)));
  return *Assets::Spawn(entry->second, parent).Get<UIPurchasable>();
}

}  // namespace zantrix
