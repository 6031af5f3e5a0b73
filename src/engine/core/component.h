#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/reflect/fields.h"

namespace engine {

/// A piece of behaviour on a node.
///
/// A component wakes when its node first becomes active in a scene: `OnCreate`, then `OnEnable`; `OnStart` follows
/// before its first update. Components that wake together do so by execution order, then in tree order. Those of a
/// template never wake; only their copies do.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  /// The first component of a class or interface on the same node; null when there is none.
  template <class T>
  Ref<T> Get() const {
    return node->Get<T>();
  }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between `OnEnable` and `OnDisable`.
  bool ActiveAndEnabled() const { return running; }

  /// Removes the component, leaving its node: when the frame ends, or at once.
  void Destroy();
  void DestroyNow();

  /// The routine stops when the component dies or its node is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

 protected:
  /// Lower orders wake and update first.
  virtual int ExecutionOrder() const { return 0; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. The nodes and components that die with it are still alive here.
  virtual void OnDestroy() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Tree;

  enum Tick : std::uint8_t { kUpdate, kFixedUpdate, kLateUpdate, kTickCount };

  // A component that does not override one of these drops out of that pass the first time it is reached.
  virtual void OnUpdate() { ignores[kUpdate] = true; }
  virtual void OnFixedUpdate() { ignores[kFixedUpdate] = true; }
  /// After the frame's routines and tweens.
  virtual void OnLateUpdate() { ignores[kLateUpdate] = true; }

  Node* node = nullptr;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
  bool dying = false;
  bool hasRoutines = false;
  bool ignores[kTickCount] = {};
  bool listed[kTickCount] = {};

  FIELDS(Component, (), enabled)
};

}  // namespace engine
