#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A field that names a sound: "Sfx/click" is assets/Zantrix/Audio/Sfx/click.ogg, and "" is none.
class AudioClip {
 public:
  /// Throws `DataError` when there is no such file.
  static AudioClip FromText(std::string_view name);
  const std::string& ToText() const { return name; }

  explicit operator bool() const { return !name.empty(); }
  /// In seconds, with or without an audio device; 0 for none.
  float Length() const;
  std::filesystem::path File() const;

  auto operator<=>(const AudioClip&) const = default;

 private:
  std::string name;
};

}  // namespace engine
