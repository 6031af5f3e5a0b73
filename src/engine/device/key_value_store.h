#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Documents by key, kept in the data folder apart from the preferences. A document is replaced whole or not at all,
/// and is on disk when the call returns. Safe on any thread.
class KeyValueStore {
 public:
  static std::optional<std::string> Get(std::string_view key);
  static void Set(std::string_view key, std::string document);
  static void Delete(std::string_view key);
  /// The documents that `changes` sets and deletes reach the disk when it ends: all of them or none.
  static void Together(const std::function<void()>& changes);
  /// Whether every document set or deleted so far is on disk.
  static bool Keeps();
  /// Whether the file was found damaged, so that some documents may be gone.
  static bool LostSome();
};

}  // namespace engine
