#pragma once

#include <string>
#include <vector>

#include "platform/device_facts.h"

namespace engine {

/// The machine and the application on it. Main thread only.
class Device {
 public:
  /// Read once, on first use.
  static const platform::DeviceFacts& Facts();
  /// For tests: stands in for what the machine says.
  static void Pretend(platform::DeviceFacts facts);

  /// From the settings, and so safe on any thread.
  static const std::string& AppIdentifier();
  static const std::string& AppName();
  static const std::string& AppVersion();

  /// Refuses any link but http, https and market.
  static bool OpenLink(const std::string& link);
  /// The links that a scripted run would have opened.
  static const std::vector<std::string>& OpenedLinks();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
};

}  // namespace engine
