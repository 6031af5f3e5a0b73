#pragma once

#include <string_view>

namespace engine {

/// Whether there is a way to a server at all, which says nothing of whether it answers. Safe on any thread.
class Reachability {
 public:
  /// For a URL or a bare host. Loopback is reachable without a network, and is all that a scripted run can reach.
  static bool Of(std::string_view address);
  /// Whether the game counts as online: the way to its own server.
  static bool Online();

  /// For tests and tools: while unplugged nothing is reachable and new HTTP requests fail.
  static void SetUnplugged(bool unplugged);
  static bool Unplugged();
};

}  // namespace engine
