#pragma once

#include "engine/core/global.h"

namespace varnok {

/// One plain object of a class for the run, made on first use on any thread.
template <class T>
class VSingleton {
 public:
  static T& Instance() { return engine::Global<T>(); }
};

}  // namespace varnok
