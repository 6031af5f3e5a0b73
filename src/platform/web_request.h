#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One HTTP or HTTPS request.
struct WebRequest {
  static constexpr std::size_t kDefaultMaxBytes = 32 << 20;

  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// For the whole exchange, in real time; zero for none.
  std::chrono::milliseconds timeout = std::chrono::seconds(100);
  /// A longer reply fails the request.
  std::size_t maxBytes = kDefaultMaxBytes;
  /// Quitting gives the request a moment to finish instead of aborting it at once.
  bool finishOnQuit = false;
};

/// How a request ended.
struct WebResponse {
  /// 0 when no whole reply arrived.
  int status = 0;
  std::string body;
  /// Why the request failed, an error status included; empty when it succeeded.
  std::string error;

  bool Ok() const { return status >= 200 && status < 300; }
};

}  // namespace platform
