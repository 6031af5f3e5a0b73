#pragma once

#include <compare>
#include <cstdint>

namespace engine {

class Object;

/// Names one object for ever: an id is not used again once its object has died. Copy it on any thread, but resolve
/// it on the main thread only.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  /// The object, or null when it is dead.
  Object* Resolve() const;
  auto operator<=>(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point to and that can own callbacks: nodes, components, and plain classes that derive
/// from it for that purpose. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id; }
  bool IsAlive() const { return id.Resolve() != nullptr; }

 protected:
  /// Dies ahead of being freed.
  void MarkDead();

 private:
  ObjectId id;
};

}  // namespace engine
