#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "sdk/core/json_util.h"

namespace varnok {

/// A text file below "data" in the persistent data folder. No failure is reported to the caller.
class VFile {
 public:
  /// The ending ".txt" is added when the name lacks it.
  explicit VFile(std::string fileName) : fileName(std::move(fileName)) {}

  static const std::filesystem::path& PersistentDataPath();

  /// Replaces the file whole or not at all. `Later` leaves the disk to catch up, which only a power cut can tell.
  void Save(std::string_view data, platform::Files::Flush flush = platform::Files::Flush::Now) const;
  void Append(std::string_view data) const;
  std::optional<std::string> Load() const;
  void Delete() const;

  template <class T>
  void SaveJson(const T& data, platform::Files::Flush flush = platform::Files::Flush::Now) const {
    Save(JsonUtil::ToJson(data), flush);
  }
  template <class T>
  void AppendJson(const T& data) const {
    Append(JsonUtil::ToJson(data));
  }
  /// `T{}` when the file is missing or does not fit.
  template <class T>
  T LoadJson() const {
    const std::optional<std::string> text = Load();
    std::optional<T> data = JsonUtil::TryFromJson<T>(text);
    if (text && !data) LogDamage("it starts afresh");
    return std::move(data).value_or(T{});
  }

  /// Says in the log that the file is damaged, and `outcome`.
  void LogDamage(std::string_view outcome) const;

 private:
  std::filesystem::path GetFilePath() const;

  std::string fileName;
};

}  // namespace varnok
