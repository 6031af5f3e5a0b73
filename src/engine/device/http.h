#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "platform/web_request.h"

namespace engine {

using platform::WebRequest;
using platform::WebResponse;

/// A request under way, for a routine: `co_await Until([call] { return call.Done(); })`. Main thread only.
class HttpCall {
 public:
  /// Changes only between frames.
  bool Done() const;
  /// Once it is done.
  const WebResponse& Response() const;

 private:
  friend class Http;
  struct State;
  std::shared_ptr<State> state;
};

/// HTTP and HTTPS. Nothing here throws: a failure is a response with an error. A scripted run reaches loopback only.
class Http {
 public:
  /// Main thread. The call is done, and `onDone` runs, at the start of a later frame.
  static HttpCall Start(WebRequest request, Handler<const WebResponse&> onDone = {});
  /// Blocks until the request has ended, so it is for worker threads.
  static WebResponse Send(WebRequest request);
  /// Any thread. `onDone` runs on the network's thread or inside the call, and must not throw or block.
  static void Detach(WebRequest request, std::function<void(WebResponse)> onDone);

  /// Completes the calls that have ended. The frame loop calls it.
  static void Poll();
  /// Fails every request, present and future, within half a second.
  static void Close();
};

}  // namespace engine
