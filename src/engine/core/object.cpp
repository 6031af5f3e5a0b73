#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// These outlive each run of the engine, so that an id from one run stays dead in the next.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

struct AppLifetime : Object {};

}  // namespace

Object* ObjectId::Resolve() const {
  return generation != 0 && slots[slot].generation == generation ? slots[slot].object : nullptr;
}

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  id = {freeSlots.back(), slots[freeSlots.back()].generation};
  freeSlots.pop_back();
  slots[id.slot].object = this;
}

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
  if (!IsAlive()) return;
  // Generation 0 names no object, so a slot that has been reused four billion times skips it.
  const std::uint32_t next = id.generation + 1;
  slots[id.slot] = {nullptr, next == 0 ? 1 : next};
  freeSlots.push_back(id.slot);
}

Owner Owner::App() { return Global<AppLifetime>(); }

void ThrowDeadRef(const std::type_info& refType, bool wasSet) {
  throw std::logic_error(FullTypeName(refType) +
                         (wasSet ? " was used after its object died" : " was used while empty"));
}

}  // namespace engine
