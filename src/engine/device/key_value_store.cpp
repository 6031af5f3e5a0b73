#include "engine/device/key_value_store.h"

#include <utility>

#include "engine/core/fault.h"
#include "engine/device/saved_data.h"

namespace engine {
namespace {

platform::Store::Space File() { return SavedData::Documents(); }

}  // namespace

std::optional<std::string> KeyValueStore::Get(std::string_view key) { return File().Get<std::string>(key); }
void KeyValueStore::Set(std::string_view key, std::string document) { File().Set(key, std::move(document)); }
void KeyValueStore::Delete(std::string_view key) { File().Delete(key); }
void KeyValueStore::Together(const std::function<void()>& changes) {
  SavedData::File().Together([&] {
    // A handler that throws halfway undoes all of the changes, rather than becoming a fault and leaving the others.
    const WholeOrNothing whole;
    changes();
  });
}
bool KeyValueStore::Keeps() { return SavedData::File().Keeps(); }
bool KeyValueStore::LostSome() { return File().LostSome(); }
void KeyValueStore::FoldJournal() { SavedData::File().FoldJournal(); }

}  // namespace engine
