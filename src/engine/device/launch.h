#pragma once

#include <filesystem>

namespace engine {

/// How this run was started. `Global<Launch>()` is filled in before any module registers, and never changes after.
struct Launch {
  /// The persistent data folder, which need not exist yet.
  std::filesystem::path dataFolder;
  /// No window and no player: sounds are not output, links and the clipboard stay inside the process, and no address
  /// but loopback is contacted.
  bool scripted = true;
};

}  // namespace engine
