#pragma once

#include <filesystem>

namespace engine {

/// The persistent data folder. Read and write what is in it with `platform::Files`. Safe on any thread.
class DataFolder {
 public:
  /// `Launch::dataFolder`, or the default when that is empty. Made on first use, for its owner alone.
  static const std::filesystem::path& Path();
  /// $XDG_DATA_HOME/zantrix, which is ~/.local/share/zantrix unless the player moved it.
  static std::filesystem::path Default();
};

}  // namespace engine
