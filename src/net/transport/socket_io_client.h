#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/type_of.h"
#include "framework/prelude.h"

namespace platform {
class WebSocket;
}  // namespace platform

namespace zantrix {

/// A Socket.IO client: protocol 5 on Engine.IO 4, over WebSocket only, on the root namespace.
///
/// Its events are raised from `Update`, and their handlers may close or open it. It keeps real time, whatever the
/// game's clock does, since that is what the peer keeps.
class SocketIoClient {
 public:
  struct Address {
    std::string host;
    int port = 0;
    /// With a slash at both ends.
    std::string path;
  };

  Event<> onConnect;
  /// The connection was lost, or an attempt at it failed. The client is closed until `Open` is called again.
  Event<> onDisconnect;
  /// An event's name and its first argument, which is null when it had none.
  Event<const std::string&, const Json&> onEvent;

  explicit SocketIoClient(Address address);
  ~SocketIoClient();

  /// Connects at the next update; after a failure, when a pause has passed that doubles with each one in a row.
  void Open();
  /// Leaves in good order. Raises nothing.
  void Close();
  /// Dropped unless connected.
  void Emit(std::string_view event, const Json& argument);
  void Update();

 private:
  using Clock = std::chrono::steady_clock;
  enum class Stage { Closed, Waiting, Connecting, Connected };

  void Connect();
  void Lose(std::string_view why);
  void HandleFrame(std::string_view frame);
  void HandleHandshake(std::string_view json);
  void HandlePacket(std::string_view packet);

  Address address;
  std::unique_ptr<platform::WebSocket> socket;
  Stage stage = Stage::Closed;
  Clock::time_point nextAttempt;
  Clock::duration retryDelay;
  /// The server pings regularly, so a silence longer than this means that the link is dead.
  Clock::duration longestSilence{};
  Clock::time_point lastHeard;
};

}  // namespace zantrix
