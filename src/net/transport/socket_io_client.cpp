/*
 * Speaks Socket.IO over a WebSocket as a state machine that `Update` drives. `Open` only marks the
 * client as waiting. `Update` then connects once the retry pause is over, polls the socket and
 * passes each frame on to the handshake or packet handler. Failures end in `Lose`, which closes
 * the client and sets the next pause. Handlers run inside `Update` and may close the client, so
 * the socket is checked again after each frame.
 */
#include "net/transport/socket_io_client.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/device/reachability.h"
#include "engine/reflect/json.h"
#include "platform/web_socket.h"

namespace zantrix {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstRetryDelay = 500ms;
constexpr auto kLongestRetryDelay = 15s;
constexpr auto kHandshakeTimeout = 20s;

/// The first character of every frame.
enum class Frame : char { Open = '0', Close = '1', Ping = '2', Pong = '3', Packet = '4' };
/// The second character of a frame that carries a packet.
enum class Packet : char { Connect = '0', Disconnect = '1', Event = '2', ConnectError = '4' };

std::string Encode(Frame frame) { return {static_cast<char>(frame)}; }

// `Encode(Packet::Event)` gives "42": the frame character, then the packet character.
std::string Encode(Packet packet) { return Encode(Frame::Packet) + static_cast<char>(packet); }

struct Handshake {
  int pingInterval = 25000;
  int pingTimeout = 20000;

  FIELDS(Handshake, (), pingInterval, pingTimeout)
};

}  // namespace

SocketIoClient::SocketIoClient(Address address) : address(std::move(address)), retryDelay(kFirstRetryDelay) {}

SocketIoClient::~SocketIoClient() { Close(); }

void SocketIoClient::Open() {
  // Does nothing in the other stages. `nextAttempt` is left alone, so reopening right after a loss
  // still waits out the pause.
  if (stage == Stage::Closed) stage = Stage::Waiting;
}

void SocketIoClient::Close() {
  if (stage == Stage::Connected) socket->Send(Encode(Packet::Disconnect));
  socket.reset();
  stage = Stage::Closed;
}

void SocketIoClient::Emit(std::string_view event, const Json& argument) {
  if (stage != Stage::Connected) return;
  // An event `v_ping` with an empty object goes out as `42["v_ping",{}]`.
  socket->Send(fmt::format("{}[{},{}]", Encode(Packet::Event), DumpJson(event), DumpJson(argument)));
}

void SocketIoClient::Update() {
  if (stage == Stage::Waiting && Clock::now() >= nextAttempt) Connect();
  // Also covers a `Connect` that has just failed and left no socket.
  if (!socket) return;
  if (Reachability::Unplugged()) return Lose("the network is gone");

  for (const auto& happening : socket->Poll()) {
    // Anything from the socket counts as a sign of life, not just pings.
    lastHeard = Clock::now();
    if (happening.kind == platform::WebSocket::Happening::Kind::Closed) return Lose(happening.text);
    try {
      HandleFrame(happening.text);
    } catch (const DataError& error) {
      Log::Warning("The server sent a frame that does not read: {}", error.what());
    }
    // The frame may have ended the connection, through `Lose` or a handler that called `Close`.
    // The remaining frames and the silence check must then be skipped.
    if (!socket) return;
  }
  if (Clock::now() - lastHeard > longestSilence) Lose("the server has fallen silent");
}

void SocketIoClient::Connect() {
  if (!Reachability::Of(address.host)) return Lose("there is no way to the server");
  socket = std::make_unique<platform::WebSocket>(Global<platform::SocketThread>(), address.host, address.port,
                                                 address.path + "?EIO=4&transport=websocket");
  stage = Stage::Connecting;
  lastHeard = Clock::now();
  // Holds until the server's open frame brings its own intervals.
  longestSilence = kHandshakeTimeout;
}

void SocketIoClient::Lose(std::string_view why) {
  Log::Info("No link to {}:{}: {}", address.host, address.port, why);
  // The state is complete before `onDisconnect` is raised, because a handler may call `Open` at
  // once. Setting the stage afterwards would undo that.
  socket.reset();
  stage = Stage::Closed;
  nextAttempt = Clock::now() + retryDelay;
  // Failures in a row wait 0.5, 1, 2, 4 and 8 seconds, then 15 each time, as 16 exceeds the limit.
  retryDelay = std::min<Clock::duration>(retryDelay * 2, kLongestRetryDelay);
  onDisconnect.Raise();
}

void SocketIoClient::HandleFrame(std::string_view frame) {
  if (frame.empty()) return;
  switch (static_cast<Frame>(frame[0])) {
    case Frame::Open:
      return HandleHandshake(frame.substr(1));
    case Frame::Close:
      return Lose("the server closed the transport");
    case Frame::Ping:
      return socket->Send(Encode(Frame::Pong));
    case Frame::Packet:
      return HandlePacket(frame.substr(1));
    default:
      return;
  }
}

void SocketIoClient::HandleHandshake(std::string_view json) {
  if (stage != Stage::Connecting) return;
  const auto handshake = FromJsonText<Handshake>(json);
  // The defaults give 25000 + 20000 ms, so 45 seconds. The sum is made in 64 bits, so two large
  // values cannot overflow an `int`.
  longestSilence = std::chrono::milliseconds(std::int64_t{handshake.pingInterval} + handshake.pingTimeout);
  // The stage stays `Connecting` until the server answers this with a connect packet of its own.
  socket->Send(Encode(Packet::Connect));
}

void SocketIoClient::HandlePacket(std::string_view packet) {
  if (packet.empty()) return;
  std::string_view body = packet.substr(1);
  // The root namespace may be written out or left out: `2/,["x"]` and `2["x"]` both leave `["x"]`.
  // A body such as `/chat,["x"]` still starts with a slash and is ignored.
  if (body.starts_with("/,")) body.remove_prefix(2);
  const bool isForAnotherNamespace = body.starts_with('/');
  if (isForAnotherNamespace) return;

  switch (static_cast<Packet>(packet[0])) {
    case Packet::Connect:
      // Reset only here, not when the socket opens, so a server that accepts the socket but
      // refuses the connect still meets growing pauses.
      retryDelay = kFirstRetryDelay;
      // The stage changes before the event is raised, so that a handler can already `Emit`. A
      // repeated connect packet raises nothing.
      if (std::exchange(stage, Stage::Connected) != Stage::Connected) onConnect.Raise();
      return;
    case Packet::Disconnect:
    case Packet::ConnectError:
      return Lose("the server turned us away");
    // A body of `12["x",1]` is read as `["x",1]`. If nothing but digits is there, the search finds
    // no position, and the minimum turns that into the body's length, so `substr` yields an empty
    // text instead of throwing.
    case Packet::Event: {
      // The digits before the array ask for Socket.IO's own acknowledgement, which our messages do not use.
      const Json items = ParseJson(body.substr(std::min(body.find_first_not_of("0123456789"), body.size())));
      // The exception is caught in `Update`, so a malformed event is logged and the connection
      // stays open.
      if (!items.is_array() || items.empty() || !items[0].is_string()) throw DataError("an event needs a name");
      if (stage == Stage::Connected) onEvent.Raise(items[0].get<std::string>(), items.size() > 1 ? items[1] : Json());
      return;
    }
    default:
      return;
  }
}

}  // namespace zantrix
