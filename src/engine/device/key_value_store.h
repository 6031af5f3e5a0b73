#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Documents by key, kept in the data folder in the file of the preferences, in a table of their own. A document is
/// replaced whole or not at all, and is on disk when the call returns unless a `Together` is under way. Safe on any
/// thread.
class KeyValueStore {
 public:
  static std::optional<std::string> Get(std::string_view key);
  static void Set(std::string_view key, std::string document);
  static void Delete(std::string_view key);
  /// The documents and the preferences that `changes` sets and deletes reach the disk when it ends, in one commit: all
  /// of them or none. When `changes` throws, what it changed is undone, in memory and on disk, and the exception goes
  /// on. So it does when a hook or callback that `changes` runs throws: that is no fault until it is out of here.
  static void Together(const std::function<void()>& changes);
  /// Whether every document and preference set or deleted so far is on disk.
  static bool Keeps();
  /// Whether the file was found damaged, so that some documents may be gone.
  static bool LostSome();
  /// Folds the file's journal into it, which takes too long for a frame of play: for a moment when the player waits.
  /// What earlier commits could not write is tried again first.
  static void FoldJournal();
};

}  // namespace engine
