#pragma once

#include <optional>
#include <string>

#include "player/client_data.h"

namespace zantrix {

/// The record's copy on the device: one JSON text in the key-value store.
class StoredRecord {
 public:
  static bool Exists();
  /// Empty when the text cannot be read as a record. That text is then kept under a backup key, since the next
  /// `Write` replaces it.
  static std::optional<ClientData> Read();
  static void Write(const ClientData& record);

  /// Where unreadable texts are kept, numbered from 1.
  static std::string BackupKey(int number);
};

}  // namespace zantrix
