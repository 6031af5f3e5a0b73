#pragma once

#include "net/message.h"
#include "net/transport/socket_io_client.h"

namespace zantrix {

/// Carries messages as Socket.IO events.
class VSocketIOChannel : public Object {
 public:
  Event<> onConnected;
  Event<> onDisconnected;
  /// Only messages that read and have a class get this far.
  Event<SCMessage&> onMessage;

  explicit VSocketIOChannel(SocketIoClient::Address address);

  void Start() { socket.Open(); }
  void Reconnect() { socket.Open(); }
  void Disconnect() { socket.Close(); }
  void SendMessage(const VMessage& message);
  void Update() { socket.Update(); }

 private:
  void Deliver(const std::string& event, const Json& payload);

  SocketIoClient socket;
};

}  // namespace zantrix
