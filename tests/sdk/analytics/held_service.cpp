/*
 * Runs a small HTTP server on one background thread that records each request body and answers
 * with success. A test arms a hold, waits until a post is caught, acts, and lets it go. The flags
 * and the recorded bodies are shared under one mutex, and one condition variable signals changes
 * in both directions.
 */
#include "sdk/analytics/held_service.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace varnok {
namespace {

/// The whole request, or what came before the peer closed.
std::string ReadRequest(int connection) {
  std::string request;
  char buffer[4096];
  for (;;) {
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd != std::string::npos) {
      std::string headers = request.substr(0, headersEnd);
      // Header names are case-insensitive, so the search runs on a lowercased copy; the request
      // itself is left as it came.
      std::ranges::transform(headers, headers.begin(), [](unsigned char c) { return std::tolower(c); });
      const std::size_t field = headers.find("content-length:");
      // 15 is the length of "content-length:", and stoul skips the space after it. Without the
      // field the body counts as empty.
      const std::size_t length = field == std::string::npos ? 0 : std::stoul(headers.substr(field + 15));
      if (request.size() >= headersEnd + 4 + length) return request.substr(headersEnd + 4, length);
    }
    const ssize_t got = read(connection, buffer, sizeof buffer);
    // A close or an error before the body is complete yields an empty string.
    if (got <= 0) return {};
    request.append(buffer, static_cast<std::size_t>(got));
  }
}

void Write(int connection, std::string_view text) {
  while (!text.empty()) {
    // A write may take only part of the text, so the loop goes on with the rest.
    const ssize_t written = write(connection, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

HeldService::HeldService() {
  listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the system pick a free port, which getsockname then reads back for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 8) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  // Started last, when the listener and the URL are ready.
  thread = std::thread([this] { Serve(); });
}

HeldService::~HeldService() {
  {
    const std::lock_guard lock(mutex);
    closing = true;
  }
  // Frees an answer that is being held; the shutdown then ends the blocking accept. The listener
  // is closed after the join, so its descriptor is not reused while the thread may still use it.
  changed.notify_all();
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

void HeldService::HoldNext() {
  const std::lock_guard lock(mutex);
  holdNext = true;
}

bool HeldService::AwaitHeld(double seconds) {
  std::unique_lock lock(mutex);
  return changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return holding; });
}

void HeldService::LetGo() {
  {
    const std::lock_guard lock(mutex);
    holding = false;
  }
  changed.notify_all();
}

std::vector<std::string> HeldService::Bodies() {
  const std::lock_guard lock(mutex);
  return bodies;
}

void HeldService::Serve() {
  for (;;) {
    const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    // Connections are served one at a time, so a held post also keeps later ones waiting.
    Answer(connection);
    close(connection);
  }
}

void HeldService::Answer(int connection) {
  const std::string body = ReadRequest(connection);
  std::string reply = "Request processed successfully.";
  if (body.starts_with("[")) reply = R"({"successCount": 1, "failCount": 0, "errors": []})";
  {
    std::unique_lock lock(mutex);
    // Recorded before the hold, so Bodies already shows a post whose answer is still held.
    bodies.push_back(body);
    // Taking the flag clears it, so one HoldNext holds one post. The wait below releases the
    // mutex, which lets LetGo in.
    holding = std::exchange(holdNext, false);
    changed.notify_all();
    changed.wait(lock, [this] { return !holding || closing; });
  }
  Write(connection, fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
                                "Connection: close\r\n\r\n{}",
                                reply.size(), reply));
}

}  // namespace varnok
