#include "shop/store/order.h"

#include "engine/device/preferences.h"
#include "engine/reflect/json.h"
#include "platform/digest.h"

namespace zantrix {
namespace {

std::string KeyOf(std::string_view id) { return "order_" + std::string(id); }

}  // namespace

std::string Order::Place(const IPurchasable& offer, std::string_view where) {
  // The offer is only read, so the record may borrow it.
  const Offer borrowed(Offer(), const_cast<IPurchasable*>(&offer));
  std::string id = platform::RandomId::Uuid();
  Preferences::SetString(KeyOf(id), ToJsonText(Order{borrowed, std::string(where)}));
  return id;
}

std::optional<Order> Order::Find(std::string_view id) {
  if (!Preferences::Has(KeyOf(id))) return std::nullopt;
  try {
    return FromJsonText<Order>(Preferences::GetString(KeyOf(id)));
  } catch (const DataError& error) {
    Log::Error("Order {} cannot be read: {}", id, error.what());
    return std::nullopt;
  }
}

void Order::MarkGranted(std::string_view id) { Preferences::SetString(KeyOf(id), ToJsonText(Order{})); }

void Order::Drop(std::string_view id) { Preferences::Delete(KeyOf(id)); }

}  // namespace zantrix
