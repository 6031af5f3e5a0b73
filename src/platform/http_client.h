#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/web_request.h"

namespace platform {

/// Runs any number of requests side by side on one thread of its own, which starts with the first of them.
///
/// Only http and https are spoken, certificates are verified, and loopback never goes through a proxy.
class HttpClient {
 public:
  enum class Reach { Anywhere, LoopbackOnly };
  /// Called exactly once: on the client's thread, or inside `Start` for a request that is refused. Must not throw.
  using Completion = std::function<void(WebResponse)>;

  explicit HttpClient(Reach reach);
  ~HttpClient();

  /// On any thread.
  void Start(WebRequest request, Completion completion);
  /// Blocks the calling thread until the request has ended.
  WebResponse Send(WebRequest request);

  /// Fails every request, present and future; those marked `finishOnQuit` get up to `grace` first.
  void Close(std::chrono::milliseconds grace);

 private:
  class Loop;

  const Reach reach;
  const std::unique_ptr<Loop> loop;
};

}  // namespace platform
