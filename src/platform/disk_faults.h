#pragma once

#include <cstddef>

#include <sys/types.h>

namespace platform {

/// A disk that fills and empties on demand, for the tests and the scripted player: while it is full, every write to a
/// store's file or journals, and every write made through `Write`, fails as a write to a full disk does, and reads go
/// on. The game itself never fills it. Safe on any thread.
class DiskFaults {
 public:
  static void SetFull(bool full);
  static bool Full();

  /// `::write`, failing with ENOSPC while the disk is full.
  static ssize_t Write(int descriptor, const void* data, std::size_t size);

  /// Puts SQLite's files behind the layer that fails their writes, so that a store opened afterwards can be filled at
  /// any moment. The stores call it before they open their first file; calling it again does nothing.
  static void Install();
};

}  // namespace platform
