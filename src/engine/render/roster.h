#pragma once

#include <vector>

#include "engine/core/global.h"

namespace engine {

/// The enabled components of one class, oldest first, for finding them without a walk of the tree.
///
/// A component joins in `OnEnable` and leaves in `OnDisable`, which always comes before its death.
template <class T>
class Roster {
 public:
  static const std::vector<T*>& All() { return Global<Roster>().members; }
  static void Join(T& member) { Global<Roster>().members.push_back(&member); }
  static void Leave(T& member) { std::erase(Global<Roster>().members, &member); }

 private:
  std::vector<T*> members;
};

}  // namespace engine
