#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace zantrix {

class VFuture;

/// What a sender wants acknowledged.
enum class Acknowledge { Nothing, Received, Processed };

/// The base of all that the game and its server say to each other. A message's fields are the keys of its JSON, so
/// its class must be registered and default-constructible.
struct VMessage {
  virtual ~VMessage() = default;
  virtual std::string_view GetEvent() const = 0;

  /// Echoed by the acknowledgement.
  std::optional<std::string> _id;
  std::int64_t ts = 0;
  Acknowledge r = Acknowledge::Nothing;

  FIELDS(VMessage, (), _id, ts, r)
};

/// A message to the server. Without an active session it is dropped.
struct CSMessage : VMessage {
  enum class TransportType { TCP, UDP };
  static constexpr int kDefaultTimeOut = 5;

  void Send() const;
  void Send(TransportType transportType) const;
  /// Asks for an acknowledgement, expected within `timeOut` seconds.
  std::shared_ptr<VFuture> Send(Acknowledge wanted, int timeOut = kDefaultTimeOut);

  FIELDS(CSMessage, (VMessage))
};

/// A message that the server must not get before the login has succeeded.
struct CSMessageWaitLoginSuccess : CSMessage {
  /// Goes at once after the login; before it, or behind others that still wait, a copy is queued.
  void Send() const;
  /// Whether `Send` would queue it now, in memory, rather than send it or drop it.
  static bool WouldWait();
  void SendNow() const { CSMessage::Send(); }

  FIELDS(CSMessageWaitLoginSuccess, (CSMessage))
};

/// A message from the server. Registering its class is all that it takes to receive it.
struct SCMessage : VMessage {
  /// Handles the message, on the main thread.
  virtual void OnData() {}

  FIELDS(SCMessage, (VMessage))
};

}  // namespace zantrix
