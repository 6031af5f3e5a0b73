/*
 * Builds web requests and runs them in three ways: blocking with the reply's body as result,
 * blocking as a check of the connection, and detached with the reply written to a file. The first
 * and the last pass the reply through `BodyOf`, which yields the body or throws, and do so inside
 * `Attempt`. The check skips both: it records its own error and marks itself done.
 */
#include "sdk/core/http_actions.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/settings.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "sdk/core/errors.h"

namespace varnok {
namespace {

using engine::Http;
using platform::WebRequest;
using platform::WebResponse;

constexpr std::pair<int, std::string_view> kStatusNames[] = {
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {422, "UnprocessableEntity"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

// The text for a status in an error message: 404 gives "NotFound", while 418, which has no entry,
// gives "418".
std::string StatusName(int status) {
  const auto* named = std::ranges::find(kStatusNames, status, [](const auto& entry) { return entry.first; });
  return named == std::end(kStatusNames) ? std::to_string(status) : std::string(named->second);
}

// Header names ignore case, so "content-type" is refused as well.
void RefuseContentType(const std::map<std::string, std::string>& headers) {
  for (const auto& [name, value] : headers) {
    if (platform::EqualsIgnoringCase(name, "Content-Type")) {
      throw VSdkException("The content type follows from the body");
    }
  }
}

// Only "fa" and "zh" have a setting of their own; any other language code takes the general one.
std::string ProbeUrl() {
  const std::string& language = engine::Device::Facts().language.code;
  if (language == "fa") return engine::Settings::Text("netCheck.persian");
  return engine::Settings::Text(language == "zh" ? "netCheck.chinese" : "netCheck.general");
}

}  // namespace

WebRequest JsonRequest(std::string method, std::string url, const std::map<std::string, std::string>& headers,
                       const std::string& jsonBody, const std::string& contentType) {
  WebRequest request{.method = std::move(method), .url = std::move(url), .headers = {headers.begin(), headers.end()}};
  // A blank body leaves the request without body or content type, and the headers then go
  // unchecked here.
  if (!platform::IsBlank(jsonBody)) {
    RefuseContentType(headers);
    request.headers.emplace_back("Content-Type", contentType);
    request.body = jsonBody;
  }
  return request;
}

void HttpRequest::Invoke() {
  // `Message` is built inside `Attempt`, so a refused header takes the same path as a failed
  // reply.
  Attempt([this] { result.Set(BodyOf(Http::Send(Message()))); });
}

WebRequest HttpRequest::Message() const {
  // `JsonRequest` checks the headers only beside a body. This check also covers a request without
  // one, such as a plain GET.
  RefuseContentType(headers);
  WebRequest request = JsonRequest(requestType, url, headers, jsonBody, "application/json; charset=utf-8");
  request.timeout = timeout;
  request.finishOnQuit = finishOnQuit;
  return request;
}

std::string HttpRequest::BodyOf(WebResponse response) {
  if (response.Ok()) return std::move(response.body);
  // Status 0 stands for no reply, so only the transport's error can explain it. A 404 with the
  // body "gone" throws "NotFoundgone".
  throw VSdkException(response.status == 0 ? response.error : StatusName(response.status) + response.body);
}

// With the address fixed here, `Invoke` needs neither the device's facts nor the settings on its
// worker.
NetCheckRequest::NetCheckRequest() : url(ProbeUrl()) {}

void NetCheckRequest::Invoke() {
  const WebResponse response =
      Http::Send({.url = url, .headers = {{"Connection", "close"}}, .timeout = std::chrono::milliseconds(timeoutMs)});
  // A failure records its error and still goes on to set false. Both are in place before
  // `MarkDone` announces the end.
  if (!response.Ok()) Record(std::make_exception_ptr(VSdkException(response.error)));
  result.Set(response.Ok());
  MarkDone();
}

void FileGetRequest::Invoke() {
  // `alive` keeps this object until the reply has been handled, since the callback uses `this`
  // long after `Invoke` has returned.
  Http::Detach({.url = url, .timeout = {}}, [this, alive = shared_from_this()](WebResponse response) {
    Attempt([&] { Store(std::move(response)); });
  });
}

void FileGetRequest::Store(WebResponse response) const {
  // `BodyOf` throws before `Replace` is entered, so a failed download leaves an existing file as
  // it was.
  if (!platform::Files::Replace(destination, HttpRequest::BodyOf(std::move(response)), platform::Files::Flush::Later)) {
    throw VSdkException("Could not write " + destination.string());
  }
}

}  // namespace varnok
