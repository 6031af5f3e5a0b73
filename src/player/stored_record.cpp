#include "player/stored_record.h"

#include <nlohmann/json.hpp>

#include "engine/device/key_value_store.h"
#include "engine/reflect/json.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

std::string StoredText() { return KeyValueStore::Get(UserDataManager::keyClientData).value_or(""); }

/// Returns the key, which is never one that holds another text.
std::string BackUp(const std::string& text) {
  for (int number = 1;; ++number) {
    std::string key = StoredRecord::BackupKey(number);
    if (KeyValueStore::Get(key).value_or(text) != text) continue;
    KeyValueStore::Set(key, text);
    return key;
  }
}

}  // namespace

bool StoredRecord::Exists() { return !StoredText().empty(); }

std::optional<ClientData> StoredRecord::Read() {
  const std::string text = StoredText();
  try {
    const Json document = ParseJson(text);
    if (document.is_null()) throw DataError("the document is null");
    return FromJson<ClientData>(document);
  } catch (const DataError& error) {
    Log::Error("The saved game cannot be read ({}): it is kept as \"{}\" and a new one begins", error.what(),
               BackUp(text));
    return std::nullopt;
  }
}

void StoredRecord::Write(const ClientData& record) {
  KeyValueStore::Set(UserDataManager::keyClientData, ToJsonText(record));
}

std::string StoredRecord::BackupKey(int number) {
  return fmt::format("{}_backup_{}", UserDataManager::keyClientData, number);
}

}  // namespace zantrix
