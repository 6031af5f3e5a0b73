#pragma once

#include <atomic>

namespace engine {

/// Keeps every `Global<T>()` of one run of the game.
class Globals {
 public:
  using Slot = std::atomic<void*>;

  static void* Create(Slot& slot, void* (*create)(), void (*destroy)(void*));
  /// Destroys them all, the youngest first. No other thread may be using them.
  static void Reset();
};

/// The one `T` of this run, made on first use (on any thread) and destroyed when the engine shuts down.
///
/// State that would otherwise be a mutable static lives here, so that tests and tools can start the game afresh
/// within one process.
template <class T>
T& Global() {
  static Globals::Slot slot = nullptr;
  void* instance = slot.load(std::memory_order_acquire);
  if (!instance) {
    instance = Globals::Create(
        slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
  }
  return *static_cast<T*>(instance);
}

}  // namespace engine
