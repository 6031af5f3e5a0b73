#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace platform {

/// The process's log, on standard error. Safe on any thread.
class Log {
 public:
  /// Only `Error` shows by default: it is for what the player or a developer must act on.
  enum class Level { Info, Warning, Error };

  static void SetVerbose(bool verbose);
  static bool Verbose();
  static void Write(Level level, std::string_view line);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Verbose()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (Verbose()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace platform
