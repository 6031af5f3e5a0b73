#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the game hands to other programs of the player's. Needs a window; main thread only.
class Desktop {
 public:
  /// Whether a link is http, https or market, and free of blanks and control characters.
  static bool IsSafeLink(std::string_view link);
  /// Opens a safe link in the player's browser, without a shell.
  static bool OpenLink(const std::string& link);

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
};

}  // namespace platform
