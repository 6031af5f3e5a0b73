/*
 * Matches acknowledgements to the messages that asked for them, by `_id`. An entry leaves the map
 * with its response or in a sweep after its time has run out.
 */
#include "net/session/future.h"

#include "net/session/session_messages.h"

namespace zantrix {
namespace {

constexpr float kExpiryInterval = 2;

}  // namespace

void CSSCResponse::OnData() { VFutureManager::Instance().OnResponse(*this); }

VFutureManager::VFutureManager() { StartRoutine(this, Expire()); }

std::shared_ptr<VFuture> VFutureManager::Put(const std::string& messageId, int timeOutSeconds) {
  auto future = std::make_shared<VFuture>(Calendar::Now() + std::chrono::seconds(timeOutSeconds));
  // `emplace` keeps an entry that is already there, so a repeated identifier gets the earlier
  // future.
  return messageId2Future.emplace(messageId, std::move(future)).first->second;
}

void VFutureManager::OnResponse(const CSSCResponse& response) {
  // Taken out before its handler runs, so a second response finds nothing.
  const auto entry = messageId2Future.extract(response._id.value_or(""));
  if (!entry) return;
  if (!entry.mapped()->onResponse) Log::Warning("CSSC Error");
  entry.mapped()->onResponse(response);
}

Routine VFutureManager::Expire() {
  while (true) {
    // Unscaled, so sweeps go on while the game's time stands still. A future of 5 s goes at the
    // first sweep after that, up to about 2 s later, without a call to `onResponse`.
    co_await UnscaledSeconds(kExpiryInterval);
    std::erase_if(messageId2Future, [](const auto& entry) { return entry.second->timeOut < Calendar::Now(); });
  }
}

}  // namespace zantrix
