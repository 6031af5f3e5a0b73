#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// A list of handlers, called in subscription order. A subscription ends with its owner.
///
/// A handler may change the list or destroy the event: one added during a dispatch waits for the next, and one
/// removed is not called. An event may be a static member, since no owner outlives the engine.
template <class... Args>
class Event {
 public:
  void Subscribe(Owner owner, std::function<void(Args...)> function) {
    std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(function)}));
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(Owner owner) {
    Remove([owner](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() {
    Remove([](const Entry&) { return true; });
  }

  void Raise(Args... args) const {
    for (const auto& entry : std::vector(entries)) {
      if (entry->owner.IsAlive()) Guarded([&] { entry->function(args...); });
    }
  }

 private:
  struct Entry {
    Owner owner;
    std::function<void(Args...)> function;
  };

  template <class Test>
  void Remove(Test test) {
    for (const auto& entry : entries) {
      if (test(*entry)) entry->owner = {};
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace engine
