#include "shop/store/order.h"

#include "engine/device/key_value_store.h"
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
  KeyValueStore::Set(KeyOf(id), ToJsonText(Order{borrowed, std::string(where)}));
  return id;
}

std::optional<Order> Order::Find(std::string_view id) {
  const std::optional<std::string> text = KeyValueStore::Get(KeyOf(id));
  if (!text) return std::nullopt;
  try {
    return FromJsonText<Order>(*text);
  } catch (const DataError& error) {
    Log::Error("Order {} cannot be read: {}", id, error.what());
    return std::nullopt;
  }
}

void Order::MarkGranted(std::string_view id) {
  std::optional<Order> order = Find(id);
  if (!order) return;
  order->offer = Offer();
  KeyValueStore::Set(KeyOf(id), ToJsonText(*order));
}

void Order::MarkReported(std::string_view id) {
  std::optional<Order> order = Find(id);
  if (!order) return;
  order->reported = true;
  KeyValueStore::Set(KeyOf(id), ToJsonText(*order));
}

void Order::Drop(std::string_view id) { KeyValueStore::Delete(KeyOf(id)); }

}  // namespace zantrix
