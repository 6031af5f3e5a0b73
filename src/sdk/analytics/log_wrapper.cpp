/*
 * Posts analytics logs and sorts the outcome into arrived or perhaps not. Send posts the
 * subclass's Body to its URL, Judge cleans the reply, and the subclass's ValidateResponse reads
 * it. A rejection by the service is only reported and Send returns normally, so LogSendService
 * removes the log from its journal; an exception makes it queue the log again.
 */
#include "sdk/analytics/log_wrapper.h"

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "sdk/analytics/analytic_logger.h"
#include "sdk/core/device_info.h"
#include "sdk/core/errors.h"
#include "sdk/core/http_actions.h"
#include "sdk/core/json_util.h"

namespace varnok {
namespace {

constexpr std::string_view kSuccess = "Request processed successfully.";
constexpr std::chrono::seconds kTimeout{60};

struct MessageProcessErrorInfo {
  std::string exception;
  std::string data;

  FIELDS(MessageProcessErrorInfo, (), exception, data)
};

struct BatchProcessResponse {
  int successCount = 0;
  int failCount = 0;
  std::vector<MessageProcessErrorInfo> errors;

  FIELDS(BatchProcessResponse, (), successCount, failCount, errors)
};

std::unique_ptr<HttpRequest> Post(std::string url, std::string body) {
  auto request = std::make_unique<HttpRequest>();
  request->requestType = "POST";
  request->url = std::move(url);
  request->jsonBody = std::move(body);
  request->timeout = kTimeout;
  request->finishOnQuit = true;
  return request;
}

void ReportRejection(const std::string& subject, const std::string& reason) {
  LogAnalyticError(subject + " has been sent failed with the response of: " + reason);
}

}  // namespace

void LogWrapper::Send() const {
  const auto request = Post(URL(), Body());
  const std::optional<std::string> reply = request->InvokeAndGet();
  if (!reply) std::rethrow_exception(request->Exception());
  Judge(*reply);
}

void LogWrapper::Judge(std::string reply) const {
  if (reply.empty()) throw VSdkException("The analytics service gave no reply");
  // Line breaks go too, so a success message that ends in one still equals kSuccess, which is
  // compared whole.
  std::erase_if(reply, [](unsigned char c) { return c < ' ' || c == 0x7f; });
  ValidateResponse(reply);
}

DataWrapper::DataWrapper(const IFlexLog& log) : DataWrapper(log.ToJson(), log.CreatedTime(), log.Event()) {}

DataWrapper::DataWrapper(std::string data, std::int64_t clientSendTime, std::string event)
    : clientSendTime(clientSendTime),
      event(std::move(event)),
      packageName(VDeviceInfoRepo::PackageName()),
      platform(VDeviceInfoRepo::Platform()) {
  // A member of the base class, so it cannot stand in the initializer list.
  this->data = std::move(data);
}

std::string DataWrapper::URL() const { return engine::Settings::Text("analytics.url") + "/event-log-v2"; }

std::string DataWrapper::Body() const {
  engine::Json body = engine::ToJson(*this);
  // The address is not among the reflected fields, so it is worked out at posting time, and a log
  // stored by an earlier run follows the current setting.
  body["URL"] = URL();
  return engine::DumpJson(body);
}

void DataWrapper::ValidateResponse(const std::string& reply) const {
  if (reply != kSuccess) ReportRejection(event, reply);
}

// Each body is already JSON text and becomes one string in an array, so two logs give
// ["{...}","{...}"] with the inner quotes escaped. Body returns this text unchanged.
BatchWrapper::BatchWrapper(const std::vector<std::shared_ptr<DataWrapper>>& wrappers) {
  std::vector<std::string> bodies;
  for (const auto& wrapper : wrappers) bodies.push_back(wrapper->Body());
  data = JsonUtil::ToJson(bodies);
}

std::string BatchWrapper::URL() const { return engine::Settings::Text("analytics.url") + "/batch/event-log-v2"; }

// Rejected logs are reported one by one without throwing, because the batch did arrive: an
// exception would put all of it back in the queue and post the accepted logs again.
void BatchWrapper::ValidateResponse(const std::string& reply) const {
  if (reply == kSuccess) return;
  // A captive portal answers anything with a page of its own.
  if (!engine::Json::accept(reply)) throw VSdkException("The reply to a batch of logs is not JSON");
  if (const auto response = JsonUtil::TryFromJson<BatchProcessResponse>(reply)) {
    for (const MessageProcessErrorInfo& error : response->errors) ReportRejection(error.data, error.exception);
  }
}

std::shared_ptr<BatchWrapper> MessageBatch::Wrap() const {
  std::vector<std::shared_ptr<DataWrapper>> wrappers;
  for (const auto& log : *this) wrappers.push_back(log->Wrap());
  return std::make_shared<BatchWrapper>(wrappers);
}

}  // namespace varnok
