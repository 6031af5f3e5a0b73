/*
 * Exchanges messages as text datagrams, and polls for incoming ones from a routine that the
 * constructor starts. The two directions differ: outgoing text has the session id between event
 * and JSON, incoming text does not.
 */
#include "net/session/udp_network_manager.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"
#include "net/net_link.h"
#include "net/network_constant.h"
#include "net/session/message_codec.h"

namespace zantrix {
namespace {

constexpr float kReceiveInterval = 0.1f;

/// A datagram is "event:JSON".
void Handle(std::string_view datagram) {
  // Only the first colon separates, since the JSON has colons too: `a:{"x":1}` gives the event `a`
  // and the payload `{"x":1}`.
  const std::size_t colon = datagram.find(':');
  if (colon == std::string_view::npos) return;
  try {
    const auto message =
        VClientManager::Instance().Read(datagram.substr(0, colon), ParseJson(datagram.substr(colon + 1)));
    if (message) message->OnData();
  } catch (const DataError& error) {
    Log::Warning("A datagram was skipped: {}", error.what());
  }
}

}  // namespace

UDPNetworkManager::UDPNetworkManager() : socket(NetworkConstant::SERVER_IP(), NetworkConstant::PORT_UDP()) {
  StartRoutine(this, Receive());
}

void UDPNetworkManager::Send(const CSMessage& message) const {
  socket.Send(fmt::format("{}:{}:{}", message.GetEvent(), NetLink::GetSessionId(), DumpJson(WriteMessage(message))));
}

Routine UDPNetworkManager::Receive() {
  while (true) {
    while (const auto datagram = socket.Receive()) Handle(*datagram);
    // The socket has been emptied by now, so a new datagram waits about a tenth of a second at
    // most.
    co_await UnscaledSeconds(kReceiveInterval);
  }
}

}  // namespace zantrix
