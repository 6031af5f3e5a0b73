#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whole files that only their owner may read: folders are 0700 and files 0600.
///
/// Nothing here throws. A change that fails returns false and logs why. Safe on any thread.
class Files {
 public:
  /// Whether a write waits for the disk. Only a power cut tells the two apart, so what can be fetched again need not.
  enum class Flush { Now, Later };

  /// Empty when the file is missing or cannot be read, which is logged.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  /// Writes beside the file and renames, so that a reader finds the old contents or the new, never a part of them.
  /// Makes the folders that are missing.
  static bool Replace(const std::filesystem::path& file, std::string_view contents, Flush flush = Flush::Now);
  /// Makes the folder and its missing parents, and closes a folder that was there already to other users.
  static bool MakeFolder(const std::filesystem::path& folder);
  /// Removes a file, or a folder with all that it holds. What is already gone counts as removed.
  static bool Remove(const std::filesystem::path& path);

  /// Whether a name from outside can only name an entry directly inside a folder: it is not empty, "." or "..", and
  /// holds no separator or NUL.
  static bool IsPathComponent(std::string_view name);
};

/// `Files::MakeFolder` for a caller that reports the failure itself.
std::error_code MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace platform
