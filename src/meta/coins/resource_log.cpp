/*
 * Sends the player's gains and spendings to the analytics SDK; the two public functions differ
 * only in the flow they pass to one shared helper.
 */
#include "meta/coins/resource_log.h"

#include <exception>
#include <string>

#include "framework/prelude.h"
#include "player/database.h"
#include "sdk/analytics/statforge.h"

namespace zantrix {
namespace {

void LogResource(varnok::FlowType flow, std::string_view where, std::string_view itemId, std::string_view currency,
                 int amount) {
  // The level lookup and the string copies are inside the `try` too, so a standard exception from
  // them costs one log entry, and a purchase already paid in `CoinManager` still returns true.
  try {
    Statforge::ResourceLog(Database::Level(), flow, std::string(where), std::string(itemId), std::string(currency),
                           amount);
  } catch (const std::exception& error) {
    Log::Warning("The resource log of {} was dropped: {}", where, error.what());
  }
}

}  // namespace

void LogResourceGained(std::string_view where, std::string_view itemId, std::string_view currency, int amount) {
  LogResource(varnok::FlowType::Source, where, itemId, currency, amount);
}

void LogResourceSpent(std::string_view where, std::string_view itemId, std::string_view currency, int amount) {
  LogResource(varnok::FlowType::Sink, where, itemId, currency, amount);
}

}  // namespace zantrix
