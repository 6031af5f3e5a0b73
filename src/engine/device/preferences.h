#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Settings and small states, by key, kept in the data folder. A change is on disk when the call returns, or with the
/// rest of a `KeyValueStore::Together` under way.
///
/// A key holds one value of one kind; asking for another kind gives the fallback. Safe on any thread.
class Preferences {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  /// Whether the file was found damaged, so that some values may be gone.
  static bool LostSome();

  static int GetInt(std::string_view key, int fallback = 0);
  /// Empty when the key holds no integer, or one out of range.
  static std::optional<int> FindInt(std::string_view key);
  static void SetInt(std::string_view key, int value);
  /// A flag is an integer that is not 0.
  static bool GetBool(std::string_view key, bool fallback = false);
  static void SetBool(std::string_view key, bool value);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  static std::optional<Bytes> GetBytes(std::string_view key);
  static void SetBytes(std::string_view key, Bytes value);
};

}  // namespace engine
