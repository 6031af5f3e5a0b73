/*
 * Sends requests through one shared client and brings the answers to Start back to the main
 * thread. The client's callback stores the response and leaves a completion in the Inbox; Poll
 * takes these out and runs them, and there the call becomes done and its handler is told. Detach
 * skips the Inbox, so its callback runs wherever the client calls it, or at once in the caller
 * when unplugged.
 */
#include "engine/device/http.h"

#include <mutex>
#include <vector>

#include "engine/core/global.h"
#include "engine/device/launch.h"
#include "engine/device/reachability.h"
#include "platform/http_client.h"

namespace engine {
namespace {

using platform::HttpClient;

constexpr std::chrono::milliseconds kQuitGrace{400};
constexpr const char* kUnplugged = "There is no network";

/// Work that the network's thread leaves for the main thread.
struct Inbox {
  std::mutex mutex;
  std::vector<std::function<void()>> completions;
};

struct SharedClient {
  // Made first, so that it outlives the client, which completes what it aborts.
  Inbox& inbox = Global<Inbox>();
  HttpClient client{Global<Launch>().scripted ? HttpClient::Reach::LoopbackOnly : HttpClient::Reach::Anywhere};
};

}  // namespace

struct HttpCall::State {
  Handler<const WebResponse&> onDone;
  WebResponse response;
  bool done = false;
};

bool HttpCall::Done() const { return state && state->done; }

const WebResponse& HttpCall::Response() const {
  if (!Done()) throw std::logic_error("the HTTP call is not done");
  return state->response;
}

HttpCall Http::Start(WebRequest request, Handler<const WebResponse&> onDone) {
  HttpCall call;
  call.state = std::make_shared<HttpCall::State>(HttpCall::State{std::move(onDone)});
  Detach(std::move(request), [&inbox = Global<Inbox>(), state = call.state](WebResponse response) mutable {
    state->response = std::move(response);
    const std::lock_guard lock(inbox.mutex);
    // Moved along, so that what the handler captured is freed on the main thread.
    inbox.completions.push_back([state = std::move(state)] {
      // Set before the handler runs, so that it may call Response. The handler is moved out and
      // freed right after its call, even if someone still holds the HttpCall.
      state->done = true;
      std::exchange(state->onDone, {})(state->response);
    });
  });
  return call;
}

WebResponse Http::Send(WebRequest request) {
  if (Reachability::Unplugged()) return {.error = kUnplugged};
  return Global<SharedClient>().client.Send(std::move(request));
}

void Http::Detach(WebRequest request, std::function<void(WebResponse)> onDone) {
  if (Reachability::Unplugged()) return onDone({.error = kUnplugged});
  Global<SharedClient>().client.Start(std::move(request), std::move(onDone));
}

void Http::Poll() {
  Inbox& inbox = Global<Inbox>();
  std::unique_lock lock(inbox.mutex);
  const auto completions = std::exchange(inbox.completions, {});
  // Let go before the completions run: a handler that calls Start while unplugged locks this same
  // mutex on this thread. What it adds waits for the next Poll.
  lock.unlock();
  for (const auto& complete : completions) complete();
}

void Http::Close() { Global<SharedClient>().client.Close(kQuitGrace); }

}  // namespace engine
