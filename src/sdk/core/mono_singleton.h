#pragma once

#include "engine/core/global.h"
#include "sdk/core/game_obj.h"

namespace varnok {

/// One component of a class, added to the SDK's host on first use and again whenever it has been destroyed.
template <class T>
class VMonoSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (!Current()) Current() = VGameObj::Instance().AddIfNotExist<T>();
    return *Current();
  }
  static void SetInstance(engine::Ref<T> instance) { Current() = instance; }

 protected:
  void OnCreate() override {
    GetNode().MakePersistent();
    if (Current() && Current().Id() != Id()) Destroy();
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Current() { return engine::Global<Slot>().instance; }
};

}  // namespace varnok
