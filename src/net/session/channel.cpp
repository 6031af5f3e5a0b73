/*
 * Translates between Socket.IO events and message classes. The socket's events are passed on as
 * the channel's own, and `Deliver` reads each payload into a message before raising it.
 */
#include "net/session/channel.h"

#include <nlohmann/json.hpp>

#include "net/session/message_codec.h"

namespace zantrix {

VSocketIOChannel::VSocketIOChannel(SocketIoClient::Address address) : socket(std::move(address)) {
  socket.onConnect.Subscribe(this, [this] { onConnected.Raise(); });
  socket.onDisconnect.Subscribe(this, [this] { onDisconnected.Raise(); });
  socket.onEvent.Subscribe(this, [this](const std::string& event, const Json& payload) { Deliver(event, payload); });
}

void VSocketIOChannel::SendMessage(const VMessage& message) {
  LogUtil::Debug(message);
  socket.Emit(message.GetEvent(), WriteMessage(message));
}

void VSocketIOChannel::Deliver(const std::string& event, const Json& payload) {
  try {
    // An event that gives no message is dropped without a log. The `try` spans the subscribers
    // too, so a `DataError` out of one is logged here.
    if (const auto message = VClientManager::Instance().Read(event, payload)) onMessage.Raise(*message);
  } catch (const DataError& error) {
    Log::Warning("\"{}\" does not read: {}", event, error.what());
  }
}

}  // namespace zantrix
