#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/flex_log.h"

namespace varnok {

/// What is queued, stored across a stop and posted. Safe on any thread.
class LogWrapper {
 public:
  virtual ~LogWrapper() = default;

  virtual std::string URL() const = 0;
  /// Posts it and waits, so it is for worker threads. Throws when it may not have arrived.
  void Send() const;

  std::string data;

 protected:
  virtual std::string Body() const = 0;
  /// Logs what the service rejected. Throws when the reply is not the service's.
  virtual void ValidateResponse(const std::string& reply) const = 0;

 private:
  void Judge(std::string reply) const;

  FIELDS(LogWrapper, (), data)
};

/// One log.
class DataWrapper : public LogWrapper {
 public:
  DataWrapper() = default;
  explicit DataWrapper(const IFlexLog& log);
  DataWrapper(std::string data, std::int64_t clientSendTime, std::string event);

  std::string URL() const override;
  std::string Body() const override;

  std::int64_t clientSendTime = 0;
  std::string event;
  std::string packageName;
  std::string platform;

 private:
  void ValidateResponse(const std::string& reply) const override;

  FIELDS(DataWrapper, (LogWrapper), clientSendTime, event, packageName, platform)
};

/// Many logs in one request.
class BatchWrapper : public LogWrapper {
 public:
  BatchWrapper() = default;
  explicit BatchWrapper(const std::vector<std::shared_ptr<DataWrapper>>& wrappers);

  std::string URL() const override;

 private:
  std::string Body() const override { return data; }
  void ValidateResponse(const std::string& reply) const override;

  FIELDS(BatchWrapper, (LogWrapper))
};

/// Logs that are posted together, past the queue.
class MessageBatch : public std::vector<std::shared_ptr<const IFlexLog>> {
 public:
  std::shared_ptr<BatchWrapper> Wrap() const;
  /// Blocks and throws as `LogWrapper::Send` does.
  void Send() const { Wrap()->Send(); }
};

}  // namespace varnok
