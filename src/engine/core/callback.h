#pragma once

#include <functional>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace engine {

/// The object whose life bounds a callback, a subscription, a routine or a tween. Usually `this`.
class Owner {
 public:
  /// An owner that is already dead.
  Owner() = default;
  Owner(const Object* object) : id(object ? object->Id() : ObjectId{}) {}
  Owner(const Object& object) : id(object.Id()) {}
  template <class T>
  Owner(const Ref<T>& ref) : id(ref.Id()) {}

  /// Lives until the engine shuts down: for work that must happen whatever is on screen, such as granting a reward.
  static Owner App();

  bool IsAlive() const { return id.Resolve() != nullptr; }
  ObjectId Id() const { return id; }
  auto operator<=>(const Owner&) const = default;

 private:
  ObjectId id;
};

/// A stored function, written `{this, [this] { ... }}`. Calling it does nothing when it is empty or its owner is
/// dead, and what it throws becomes a fault instead of unwinding the caller.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  Handler(Owner owner, std::function<void(Args...)> function) : owner(owner), function(std::move(function)) {}

  explicit operator bool() const { return function && owner.IsAlive(); }
  void operator()(Args... args) const {
    // The function may replace the very handler that holds it, so a copy runs.
    if (*this) Guarded([&, running = function] { running(std::forward<Args>(args)...); });
  }
  Owner GetOwner() const { return owner; }

 private:
  Owner owner;
  std::function<void(Args...)> function;
};

using Callback = Handler<>;

}  // namespace engine
