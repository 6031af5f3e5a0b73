#pragma once

#include <string>

namespace zantrix {

/// Asks the server to bind a social account to the player's, so that the progress can follow them to another device.
struct Binding {
  /// Returns false, and changes nothing, without a session.
  static bool LoginFb(const std::string& userId, const std::string& userName, const std::string& avatarUrl);
  static void BinDataWithGooglePlay();
};

}  // namespace zantrix
