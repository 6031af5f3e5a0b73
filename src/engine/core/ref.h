#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowDeadRef(const std::type_info& refType, bool wasSet);

/// The only stored pointer to an `Object`. It reads as null once the object is dead, and using it then throws.
///
/// `T` may also be an interface that the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : pointer(target), id(IdOf(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.Get()), id(other.Id()) {}

  /// The object, or null when there is none or it is dead.
  T* Get() const { return id.Resolve() ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!id.Resolve()) ThrowDeadRef(typeid(Ref), pointer != nullptr);
    return *pointer;
  }

  /// The same object as another class or interface, or null when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(id.Resolve());
  }
  ObjectId Id() const { return id; }

 private:
  static ObjectId IdOf(T* target) {
    const auto* object = dynamic_cast<const Object*>(target);
    return object ? object->Id() : ObjectId{};
  }

  T* pointer = nullptr;
  ObjectId id;
};

}  // namespace engine
