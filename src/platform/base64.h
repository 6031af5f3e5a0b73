#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Standard Base64 with padding. Safe on any thread.
class Base64 {
 public:
  /// One line, however long.
  static std::string Encode(std::span<const std::uint8_t> bytes);
  /// Skips white space. Empty for a text that is not Base64.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
