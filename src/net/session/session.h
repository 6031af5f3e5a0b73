#pragma once

#include "net/session/channel.h"

namespace zantrix {

/// A session with the game server: the handshake, acknowledgements and the keep-alive. When its channel drops it opens
/// it again and shakes hands anew, until either side closes the session.
class VSession : public Object {
 public:
  /// The server has answered the handshake.
  Event<> onNewSession;

  explicit VSession(SocketIoClient::Address address);

  void Start();
  void Close();
  void Update() { channel.Update(); }

  bool IsActive() const { return active; }
  bool IsClosed() const { return forceDisconnected; }
  const std::string& GetSessionId() const { return sessionId; }
  /// Dropped unless the session is active.
  void Send(const VMessage& message);

 private:
  void OnChannelConnected();
  void OnChannelDisconnected();
  void OnMessage(SCMessage& message);
  void NewSession();
  void SendAcknowledgement(const SCMessage& message);
  Routine KeepAlive();

  VSocketIOChannel channel;
  std::string sessionId;
  bool active = false;
  bool forceDisconnected = false;
};

}  // namespace zantrix
