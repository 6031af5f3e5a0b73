#include "engine/core/global.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
  Globals::Slot* slot;
  void (*destroy)(void*);
};

// Recursive, because one global's constructor may use another.
std::recursive_mutex mutex;
std::vector<Entry> entries;

}  // namespace

void* Globals::Create(Slot& slot, void* (*create)(), void (*destroy)(void*)) {
  const std::scoped_lock lock(mutex);
  if (!slot) {
    slot = create();
    entries.push_back({&slot, destroy});
  }
  return slot;
}

void Globals::Reset() {
  std::unique_lock lock(mutex);
  while (!entries.empty()) {
    const Entry entry = entries.back();
    entries.pop_back();
    // Unlocked, so that a destructor may join a thread that is still reaching for an older global.
    lock.unlock();
    entry.destroy(*entry.slot);
    *entry.slot = nullptr;
    lock.lock();
  }
}

}  // namespace engine
