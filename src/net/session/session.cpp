/*
 * Keeps a session alive over a channel that may drop and come back. When the channel connects, the
 * session id is sent, and only the server's `SCInitSession` makes the session active and opens
 * `Send`. A drop makes it inactive and reconnects, unless `Close` has set `forceDisconnected`.
 */
#include "net/session/session.h"

#include "net/session/message_codec.h"
#include "net/session/session_messages.h"
#include "platform/digest.h"

namespace zantrix {
namespace {

constexpr float kPingInterval = 5;

}  // namespace

VSession::VSession(SocketIoClient::Address address)
    : channel(std::move(address)), sessionId(platform::RandomId::Uuid()) {
  channel.onConnected.Subscribe(this, [this] { OnChannelConnected(); });
  channel.onDisconnected.Subscribe(this, [this] { OnChannelDisconnected(); });
  channel.onMessage.Subscribe(this, [this](SCMessage& message) { OnMessage(message); });
}

void VSession::Start() {
  channel.Start();
  StartRoutine(this, KeepAlive());
}

void VSession::Close() {
  // Set before the channel is disconnected, so that a disconnect reported from there does not
  // start a reconnect.
  forceDisconnected = true;
  active = false;
  channel.Disconnect();
  StopRoutines(this);
}

void VSession::Send(const VMessage& message) {
  if (active) channel.SendMessage(message);
}

void VSession::OnChannelConnected() {
  Log::Info("Channel connected!");
  CSInitSession init;
  init.sessionId = sessionId;
  // Goes straight to the channel, since `Send` drops everything until the server has answered this
  // very message.
  channel.SendMessage(init);
}

void VSession::OnChannelDisconnected() {
  Log::Info("Channel disconnected!");
  active = false;
  if (!forceDisconnected) channel.Reconnect();
}

void VSession::OnMessage(SCMessage& message) {
  if (dynamic_cast<SCInitSession*>(&message)) return NewSession();
  LogUtil::Debug(message);
  if (dynamic_cast<SCCloseSession*>(&message)) return Close();

  // `Received` is confirmed before the message is handled, `Processed` only after `OnData` has
  // returned. A message refused with a `DataError` therefore gets no `Processed` acknowledgement.
  if (message.r == Acknowledge::Received) SendAcknowledgement(message);
  try {
    message.OnData();
  } catch (const DataError& error) {
    return Log::Warning("\"{}\" was refused: {}", message.GetEvent(), error.what());
  }
  if (message.r == Acknowledge::Processed) SendAcknowledgement(message);
}

void VSession::NewSession() {
  Log::Info("new session");
  Log::Info("session id: {}", sessionId);
  active = true;
  onNewSession.Raise();
}

void VSession::SendAcknowledgement(const SCMessage& message) {
  CSSCResponse response;
  response._id = message._id;
  response.success = true;
  Send(response);
}

Routine VSession::KeepAlive() {
  while (true) {
    // While the session is inactive `Send` drops the ping, so the routine can run on through a
    // reconnect.
    Send(VPing());
    co_await UnscaledSeconds(kPingInterval);
  }
}

}  // namespace zantrix
