#pragma once

#include "engine/core/scenes.h"
#include "engine/reflect/type.h"
#include "framework/prelude.h"

namespace zantrix {

// A subclass that overrides `OnCreate` calls its base's first. A registration ends by itself when its component dies.

/// The one `T` of the scene, made on demand. A second one removes itself in `OnCreate`, after which it is not alive.
template <class T>
class Singleton : public Component {
 public:
  static bool IsNull() { return !Registered(); }

  static T& Instance() {
    Ref<T>& instance = Registered();
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) instance = Node::Create(TypeName(typeid(T))).template Add<T>();
    return *instance;
  }

 protected:
  void OnCreate() override {
    if (!Claim()) DestroyNow();
  }

  /// Registers this component unless another one is.
  bool Claim() {
    if (IsNull()) Registered() = static_cast<T*>(this);
    return Registered() == this;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
  static Ref<T>& Registered() { return Global<Slot>().instance; }

  FIELDS(Singleton, (Component))
};

/// A `Singleton` that survives scene changes. A second one takes its whole node with it.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
 protected:
  void OnCreate() override {
    if (this->Claim()) {
      this->GetNode().MakePersistent();
    } else {
      this->GetNode().DestroyNow();
    }
  }

  FIELDS(SingletonDontDestroy, (Component))
};

/// The first authored `T` to wake, which it does ahead of ordinary components. Others live on unregistered.
template <class T>
class SerializedSingleton : public Component {
 public:
  /// Null in a scene without one.
  static Ref<T> Instance() { return Global<Slot>().instance; }

 protected:
  static constexpr int kExecutionOrder = -100;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void OnCreate() override {
    if (!Instance()) Global<Slot>().instance = static_cast<T*>(this);
  }

 private:
  struct Slot {
    Ref<T> instance;
  };

  FIELDS(SerializedSingleton, (Component))
};

}  // namespace zantrix
