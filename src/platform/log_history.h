#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// The latest lines that the log has written, for showing inside the game. Safe on any thread.
class LogHistory {
 public:
  static constexpr std::size_t kCapacity = 40;

  static void Add(std::string line);
  /// The oldest first.
  static std::vector<std::string> Lines();
};

}  // namespace platform
