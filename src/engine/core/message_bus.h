#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/global.h"

namespace engine {

/// Typed signals, delivered at once to the subscribers of exactly that type, by the rules of `Event`.
class MessageBus {
 public:
  /// `handler` takes the signal and returns whether it handled it; one that returns nothing always has.
  template <class Signal, class Function>
  static void Subscribe(Owner owner, Function handler) {
    Global<Channel<Signal>>().Subscribe(owner, [handler = std::move(handler)](const Signal& signal, int& handled) {
      if constexpr (std::is_void_v<decltype(handler(signal))>) {
        handler(signal);
        ++handled;
      } else if (handler(signal)) {
        ++handled;
      }
    });
  }

  template <class Signal>
  static void Unsubscribe(Owner owner) {
    Global<Channel<Signal>>().Unsubscribe(owner);
  }

  /// Returns how many subscribers handled the signal.
  template <class Signal>
  static int Broadcast(const Signal& signal) {
    int handled = 0;
    Global<Channel<Signal>>().Raise(signal, handled);
    return handled;
  }

 private:
  template <class Signal>
  struct Channel : Event<const Signal&, int&> {};
};

}  // namespace engine
