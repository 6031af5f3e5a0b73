/*
 * Declares the session protocol's messages, each pairing an event name with its reflected fields.
 * Classes based on `SCMessage` are those that `VClientManager` can create from an incoming event,
 * with the text of `GetEvent` as the key. That text is the wire name, so changing it changes the
 * protocol.
 */
#pragma once

#include "net/message.h"

namespace zantrix {

// Sent at each connect of the channel, with the same id for as long as the `VSession` lives.
struct CSInitSession : CSMessage {
  std::string_view GetEvent() const override { return "v_cs_init_session"; }
  std::string sessionId;

  FIELDS(CSInitSession, (CSMessage), sessionId)
};

struct SCInitSession : SCMessage {
  static constexpr int STATE_NEW_SESSION = 0;
  static constexpr int STATE_OLD_SESSION = 1;

  std::string_view GetEvent() const override { return "v_sc_init_session"; }
  /// Either starts afresh here.
  int state = STATE_NEW_SESSION;

  FIELDS(SCInitSession, (SCMessage), state)
};

// Makes `VSession` close for good, without a reconnect. It is caught by its class before `OnData`
// would be called, and `reason` is not looked at there.
struct SCCloseSession : SCMessage {
  std::string_view GetEvent() const override { return "v_sc_close_session"; }
  int reason = 0;

  FIELDS(SCCloseSession, (SCMessage), reason)
};

struct VPing : CSMessage {
  std::string_view GetEvent() const override { return "v_ping"; }

  FIELDS(VPing, (CSMessage))
};

struct VPong : SCMessage {
  std::string_view GetEvent() const override { return "v_pong"; }

  FIELDS(VPong, (SCMessage))
};

/// The acknowledgement, in either direction.
struct CSSCResponse : SCMessage {
  // The base is `SCMessage` so that an incoming one can be read. It can be sent as well, because
  // `VSession::Send` takes any `VMessage`.
  std::string_view GetEvent() const override { return "cs_sc_response"; }
  void OnData() override;
  bool success = false;
  std::string code;
  std::string message;

  FIELDS(CSSCResponse, (SCMessage), success, code, message)
};

// Has no session id field, unlike `CSInitSession`: `UDPNetworkManager::Send` writes the id into
// the datagram itself.
struct CSUDPInit : CSMessage {
  std::string_view GetEvent() const override { return "v_cs_udp_init"; }

  FIELDS(CSUDPInit, (CSMessage))
};

// The protocol's rooms and chat, which this game does not use.

struct CSJoinRoom : CSMessage {
  std::string_view GetEvent() const override { return "cs_join_room"; }

  FIELDS(CSJoinRoom, (CSMessage))
};

struct CSLeftRoom : CSMessage {
  // Has no `cs_` prefix, so the wire name cannot be derived from the class name.
  std::string_view GetEvent() const override { return "left_room"; }

  FIELDS(CSLeftRoom, (CSMessage))
};

struct CSChat : CSMessage {
  std::string_view GetEvent() const override { return "c0.3"; }
  std::string t;

  FIELDS(CSChat, (CSMessage), t)
};

struct SCChat : SCMessage {
  std::string_view GetEvent() const override { return "s0.3"; }
  std::int64_t id = 0;
  std::string t;
  std::uint8_t p = 0;

  FIELDS(SCChat, (SCMessage), id, t, p)
};

}  // namespace zantrix
