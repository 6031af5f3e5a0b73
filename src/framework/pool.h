#pragma once

#include <algorithm>
#include <deque>

#include "engine/core/instantiate.h"
#include "framework/singleton.h"

namespace zantrix {

/// The scene's pool of released `T` components, which wait below its node and are reused oldest first.
template <class T>
class PoolManagerInGame : public SerializedSingleton<PoolManagerInGame<T>> {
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
template <class T>
class TemplatePoolInGame : public PoolManagerInGame<T> {
 public:
  using PoolManagerInGame<T>::Get;
  Ref<T> Get() override { return Get(template_, nullptr); }
  Ref<T> Get(Node* parent) override { return Get(template_, parent); }

 private:
  Ref<T> template_;

  FIELDS(TemplatePoolInGame, (PoolManagerInGame<T>), template_)
};

}  // namespace zantrix
