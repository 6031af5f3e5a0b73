#pragma once

#include <optional>
#include <string>

#include "player/client_data.h"

namespace zantrix {

/// The record's copy on the device: one JSON text in the key-value store.
class StoredRecord {
 public:
  static bool Exists();
  /// Whether the key is there but holds no text, as a record that was written and then lost leaves it.
  static bool Emptied();
  /// Empty when the text cannot be read as a record at all. Otherwise every field that reads is taken, each that does
  /// not keeps its default and sets `lostSome`, and a value outside what the game ever keeps is brought inside. A text
  /// that does not parse whole is read member by member, into every object that it nests. Any text that loses
  /// something is kept under a backup key first, since the next `Write` replaces it.
  static std::optional<ClientData> Read(bool& lostSome);
  static void Write(const ClientData& record);

  /// Where unreadable texts are kept, numbered from 1.
  static std::string BackupKey(int number);
};

}  // namespace zantrix
