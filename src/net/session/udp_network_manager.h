#pragma once

#include "net/message.h"
#include "platform/udp_socket.h"

namespace zantrix {

/// The datagram path beside the session. Nothing in the game starts it; `NetLink::InitUDP` would.
class UDPNetworkManager : public Object {
 public:
  UDPNetworkManager();
  static UDPNetworkManager& Instance() { return Global<UDPNetworkManager>(); }

  void Send(const CSMessage& message) const;

 private:
  Routine Receive();

  platform::UdpSocket socket;
};

}  // namespace zantrix
