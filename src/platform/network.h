#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Facts about addresses and the machine's links. Nothing here sends a packet. Safe on any thread.
class Network {
 public:
  /// Whether an interface other than loopback is up and has an address.
  static bool HasLink();
  /// Whether a URL or a bare host names this machine: "localhost", 127.0.0.0/8 or ::1.
  static bool IsLoopback(std::string_view address);
  /// Percent-encodes everything but letters, digits and "-._~", for a value in a query.
  static std::string Escape(std::string_view text);
};

}  // namespace platform
