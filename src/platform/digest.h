#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Hashes of a text or of raw bytes. Safe on any thread.
class Digest {
 public:
  /// 40 lower-case hexadecimal digits.
  static std::string Sha1Hex(std::string_view bytes);
  /// 64 lower-case hexadecimal digits.
  static std::string Sha256Hex(std::string_view bytes);
};

/// Identifiers that must differ between devices and runs, and so do not come from the game's seeded chance.
class RandomId {
 public:
  /// A version 4 UUID in its 36-character form.
  static std::string Uuid();
};

}  // namespace platform
