#pragma once

#include "platform/store.h"

namespace engine {

/// The file in the data folder that holds the documents of `KeyValueStore` and the `Preferences`, each in a table of
/// its own, so that a change of both made in one `Together` is one commit. Safe on any thread.
class SavedData {
 public:
  static platform::Store& File();
  static platform::Store::Space Documents();
  static platform::Store::Space Preferences();
};

}  // namespace engine
