#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The hosts, keys and identifiers of assets/settings.yaml, by dotted key such as "server.port".
///
/// Changed only before the game starts, and from then on readable on any thread. Only keys of that file exist, and a
/// new value must be of the same sort (flag, whole number or text); anything else throws `DataError`.
class Settings {
 public:
  /// Lays another file over the defaults.
  static void Overlay(const std::filesystem::path& file);
  static void Set(std::string_view key, std::string_view value);

  static const std::string& Text(std::string_view key);
  static int Integer(std::string_view key);
  static bool Flag(std::string_view key);
};

}  // namespace engine
