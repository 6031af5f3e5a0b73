/*
 * Answers whether an address can be reached from the shared unplugged flag, the address itself,
 * the kind of run and the network link, in that order.
 */
#include "engine/device/reachability.h"

#include <atomic>

#include "engine/core/global.h"
#include "engine/device/launch.h"
#include "engine/device/settings.h"
#include "platform/network.h"

namespace engine {
namespace {

struct Cable {
  std::atomic<bool> unplugged = false;
};

}  // namespace

bool Reachability::Of(std::string_view address) {
  if (Unplugged()) return false;
  // Loopback comes first, as it needs neither a link nor an unscripted run.
  return platform::Network::IsLoopback(address) || (!Global<Launch>().scripted && platform::Network::HasLink());
}

bool Reachability::Online() { return Of(Settings::Text("server.host")); }

void Reachability::SetUnplugged(bool unplugged) { Global<Cable>().unplugged = unplugged; }

bool Reachability::Unplugged() { return Global<Cable>().unplugged; }

}  // namespace engine
