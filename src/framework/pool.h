#pragma once

#include <algorithm>
#include <deque>

#include "engine/core/instantiate.h"
#include "framework/singleton.h"

namespace zantrix {

/// The scene's pool of released `T` components, which wait below its node and are reused oldest first.
///
/// A scene has one pool for each `Key`, which is `T` unless two pools copy components of one class: each of those names
/// itself, as `TemplatePoolInGame<ParticleSystem, BlinkEffectPool>`, so that neither is found in place of the other.
template <class T, class Key = T>
class PoolManagerInGame : public SerializedSingleton<PoolManagerInGame<T, Key>> {
 public:
  /// Null, unless the subclass knows what to copy.
  virtual Ref<T> Get() { return nullptr; }

  virtual Ref<T> Get(Node* parent) {
    const Ref<T> object = Get();
    if (object) object->GetNode().SetParent(parent);
    return object;
  }

  /// A released object, in the state that it was left in, or else a copy of `original`.
  virtual Ref<T> Get(Ref<T> original, Node* parent) {
    Ref<T> object = TakeOldest();
    if (object) {
      object->GetNode().SetParent(parent);
    } else {
      object = Instantiate(*original, parent);
    }
    object->GetNode().SetActive(true);
    return object;
  }

  /// An object that has died meanwhile is ignored, and so is one released twice, which would otherwise be handed out
  /// twice.
  virtual void Release(Ref<T> object) {
    if (!object || IsWaiting(*object)) return;
    Node& released = object->GetNode();
    released.SetActive(false);
    released.SetParent(&this->GetNode());
    inactiveObjects.push_back(object);
  }

 private:
  bool IsWaiting(const T& object) const {
    return std::ranges::any_of(inactiveObjects, [&](const Ref<T>& waiting) { return waiting.Get() == &object; });
  }

  Ref<T> TakeOldest() {
    Ref<T> oldest;
    for (; !oldest && !inactiveObjects.empty(); inactiveObjects.pop_front()) oldest = inactiveObjects.front();
    return oldest;
  }

  std::deque<Ref<T>> inactiveObjects;

  FIELDS(PoolManagerInGame, (Component))
};

/// A pool that copies one authored template:
///
///     class CoinEffectPool : public TemplatePoolInGame<CoinEffect> {
///       FIELDS(CoinEffectPool, (TemplatePoolInGame<CoinEffect>))
///     };
template <class T, class Key = T>
class TemplatePoolInGame : public PoolManagerInGame<T, Key> {
 public:
  using PoolManagerInGame<T, Key>::Get;
  Ref<T> Get() override { return Get(template_, nullptr); }
  Ref<T> Get(Node* parent) override { return Get(template_, parent); }

 private:
  using Pool = PoolManagerInGame<T, Key>;

  Ref<T> template_;

  FIELDS(TemplatePoolInGame, (Pool), template_)
};

}  // namespace zantrix
