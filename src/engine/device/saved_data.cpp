#include "engine/device/saved_data.h"

#include "engine/core/global.h"
#include "engine/device/data_folder.h"

namespace engine {
namespace {

enum Table : std::size_t { kDocuments, kPreferences };

// The documents keep the file and table that they always had. The preferences had a file of their own, which moves
// in whole the first time.
struct SavedDataFile : platform::Store {
  SavedDataFile()
      : Store(DataFolder::Path() / "store.db",
              {{.name = "entries"}, {.name = "preferences", .former = DataFolder::Path() / "preferences.db"}}) {}
};

}  // namespace

platform::Store& SavedData::File() { return Global<SavedDataFile>(); }
platform::Store::Space SavedData::Documents() { return File().In(kDocuments); }
platform::Store::Space SavedData::Preferences() { return File().In(kPreferences); }

}  // namespace engine
