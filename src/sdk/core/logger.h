#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"
#include "sdk/core/singleton.h"

/// `VARNOK_LOG(CoreLogger, Info, text)`. Without VARNOK_LOG_DEBUG the call is not made and `text` is not evaluated.
#ifdef VARNOK_LOG_DEBUG
#define VARNOK_LOG(Logger, Operation, ...) Logger::Operation(__VA_ARGS__)
#else
#define VARNOK_LOG(Logger, Operation, ...) static_cast<void>(sizeof((Logger::Operation(__VA_ARGS__), 0)))
#endif

namespace varnok {

/// Writes lines in a colour tag. The player can do nothing about them, so even errors show in verbose mode only.
class ColorLog {
 public:
  virtual ~ColorLog() = default;
  virtual std::string_view GetColor() const = 0;

 protected:
  void Write(platform::Log::Level level, std::string_view text) const;
  /// An error that groups or wraps others is written as those.
  void Write(platform::Log::Level level, const std::exception_ptr& error) const;
};

/// The logger of one part of the SDK. Each operation takes a text or a recorded error, on any thread.
template <class T>
class VarnokLog : public ColorLog, public VSingleton<T> {
 public:
  static void Info(const auto& info) { T::Instance().Write(platform::Log::Level::Info, info); }
  static void Warning(const auto& info) { T::Instance().Write(platform::Log::Level::Warning, info); }
  static void Error(const auto& info) { T::Instance().Write(platform::Log::Level::Error, info); }
};

/// The logger of the SDK's core.
class CoreLogger : public VarnokLog<CoreLogger> {
 public:
  std::string_view GetColor() const override { return "#ecbd77"; }
};

}  // namespace varnok
