#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/web_request.h"
#include "sdk/core/action.h"

namespace varnok {

/// A request whose body, unless it is blank, is `jsonBody`. Throws when `headers` name a content type beside it.
platform::WebRequest JsonRequest(std::string method, std::string url, const std::map<std::string, std::string>& headers,
                                 const std::string& jsonBody, const std::string& contentType);

/// One request that blocks its thread, which must be a worker. Its result is the body of a successful reply.
class HttpRequest : public StartActionOf<std::optional<std::string>> {
 public:
  void Invoke() override;

  /// What `Invoke` sends, for a caller that cannot wait. Throws when a header is not allowed.
  platform::WebRequest Message() const;
  /// The body of a successful reply. Throws the transport's error, or the status's name followed by the body.
  static std::string BodyOf(platform::WebResponse response);

  std::string requestType = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string jsonBody;
  std::chrono::milliseconds timeout = std::chrono::seconds(100);
  /// Quitting gives the request a moment to finish.
  bool finishOnQuit = false;
};

/// Finds out whether the internet can be reached, blocking its thread. It is done either way.
class NetCheckRequest : public StartActionOf<bool> {
 public:
  /// Chooses the site by the device's language. Main thread only.
  NetCheckRequest();
  void Invoke() override;

  int timeoutMs = 10000;

 private:
  const std::string url;
};

/// Downloads a file in the background; `Invoke` returns at once. A `shared_ptr` must own it.
class FileGetRequest : public StartAction {
 public:
  FileGetRequest(std::string url, std::filesystem::path destination)
      : url(std::move(url)), destination(std::move(destination)) {}
  void Invoke() override;

 private:
  void Store(platform::WebResponse response) const;

  const std::string url;
  const std::filesystem::path destination;
};

}  // namespace varnok
