/*
 * Tells where the game server is; host and ports are looked up in the engine's settings at each
 * call.
 */
#pragma once

#include <string>

#include "engine/device/settings.h"

namespace zantrix {

/// Where the game server is.
struct NetworkConstant {
  // `NetLink` puts it between slashes, as "/zantrix/".
  static constexpr auto CONTEXT = "zantrix";

  static const std::string& SERVER_IP() { return engine::Settings::Text("server.host"); }
  static int PORT() { return engine::Settings::Integer("server.port"); }
  static int PORT_UDP() { return engine::Settings::Integer("server.udpPort"); }
};

}  // namespace zantrix
