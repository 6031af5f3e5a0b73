#pragma once

#include "sdk/core/logger.h"

namespace varnok {

/// The logger of the SDK's analytics.
class AnalyticLogger : public VarnokLog<AnalyticLogger> {
 public:
  std::string_view GetColor() const override { return "#35adcf"; }
};

/// An error line for the process's log, in every build. The player can do nothing about it, so it needs verbose mode.
inline void LogAnalyticError(std::string_view line) {
  if (platform::Log::Verbose()) platform::Log::Write(platform::Log::Level::Error, line);
}

}  // namespace varnok
