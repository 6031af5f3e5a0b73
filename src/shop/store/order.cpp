/*
 * Keeps purchase records as JSON text in the key-value store: one per order, under a key made from
 * its id, and a single list of owed reports. An order is written before the store is asked for
 * payment, looked up when the payment arrives, and then marked as granted, or dropped if the
 * purchase failed. The reports form a queue: Owe adds at the back and Take removes from the front.
 * Nothing is cached between calls.
 */
#include "shop/store/order.h"

#include "engine/device/key_value_store.h"
#include "engine/reflect/json.h"
#include "net/net_link.h"
#include "platform/digest.h"

namespace zantrix {
namespace {

std::string KeyOf(std::string_view id) { return "order_" + std::string(id); }

constexpr std::string_view kOwedReportsKey = "owed_purchase_reports";

/// A list that cannot be read is dropped, so that it does not stay owed for ever.
std::vector<OwedReport> OwedReports() {
  const std::optional<std::string> text = KeyValueStore::Get(kOwedReportsKey);
  if (!text) return {};
  try {
    return FromJsonText<std::vector<OwedReport>>(*text);
  } catch (const DataError& error) {
    Log::Error("The owed purchase reports cannot be read, and are dropped: {}", error.what());
    KeyValueStore::Delete(kOwedReportsKey);
    return {};
  }
}

void KeepOwedReports(const std::vector<OwedReport>& reports) {
  // An empty list is kept as no key at all, which OwedReports reads back as empty.
  if (reports.empty()) return KeyValueStore::Delete(kOwedReportsKey);
  KeyValueStore::Set(kOwedReportsKey, ToJsonText(reports));
}

}  // namespace

std::string Order::Place(const IPurchasable& offer, std::string_view where) {
  // The offer is only read, so the record may borrow it.
  const Offer borrowed(Offer(), const_cast<IPurchasable*>(&offer));
  // The store gets this id with the purchase, and the transaction brings it back as its orderId.
  std::string id = platform::RandomId::Uuid();
  KeyValueStore::Set(KeyOf(id), ToJsonText(Order{borrowed, std::string(where), NetLink::SessionActive()}));
  return id;
}

std::optional<Order> Order::Find(std::string_view id) {
  const std::optional<std::string> text = KeyValueStore::Get(KeyOf(id));
  if (!text) return std::nullopt;
  try {
    return FromJsonText<Order>(*text);
  } catch (const DataError& error) {
    Log::Error("Order {} cannot be read: {}", id, error.what());
    // Deliver treats this like a missing order and leaves the transaction open. The unreadable
    // record stays on disk.
    return std::nullopt;
  }
}

void Order::MarkGranted(std::string_view id) {
  std::optional<Order> order = Find(id);
  if (!order) return;
  // Granted tests for an empty offer, so a repeated delivery skips OnReceived; the other fields
  // stay.
  order->offer = Offer();
  KeyValueStore::Set(KeyOf(id), ToJsonText(*order));
}

void Order::Drop(std::string_view id) { KeyValueStore::Delete(KeyOf(id)); }

void OwedReport::Owe(OwedReport report) {
  std::vector<OwedReport> reports = OwedReports();
  reports.push_back(std::move(report));
  KeepOwedReports(reports);
}

bool OwedReport::Any() { return !OwedReports().empty(); }

std::optional<OwedReport> OwedReport::Take() {
  std::vector<OwedReport> reports = OwedReports();
  if (reports.empty()) return std::nullopt;
  OwedReport oldest = std::move(reports.front());
  reports.erase(reports.begin());
  // The shorter list is written before the report is returned: with A and B owed, this call
  // returns A and leaves B.
  KeepOwedReports(reports);
  return oldest;
}

}  // namespace zantrix
