#include "engine/device/key_value_store.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/device/data_folder.h"
#include "platform/store.h"

namespace engine {
namespace {

struct DocumentsFile : platform::Store {
  DocumentsFile() : Store(DataFolder::Path() / "store.db") {}
};

platform::Store& File() { return Global<DocumentsFile>(); }

}  // namespace

std::optional<std::string> KeyValueStore::Get(std::string_view key) { return File().Get<std::string>(key); }
void KeyValueStore::Set(std::string_view key, std::string document) { File().Set(key, std::move(document)); }
void KeyValueStore::Delete(std::string_view key) { File().Delete(key); }
void KeyValueStore::Together(const std::function<void()>& changes) { File().Together(changes); }
bool KeyValueStore::Keeps() { return File().Keeps(); }
bool KeyValueStore::LostSome() { return File().LostSome(); }

}  // namespace engine
