#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"
#include "engine/reflect/type.h"

namespace engine {

/// The socket for one outside service: an interface of platform/vendors/, which the application plugs with a sandbox.
template <class Interface>
class Vendor {
 public:
  template <class Implementation, class... Args>
  static Implementation& Plug(Args&&... args) {
    auto& plugged = Global<Vendor>().plugged;
    plugged = std::make_unique<Implementation>(std::forward<Args>(args)...);
    return static_cast<Implementation&>(*plugged);
  }

  /// Tests name the sandbox's class to reach its record of calls and its switches.
  template <class Implementation = Interface>
  static Implementation& Get() {
    auto* plugged = dynamic_cast<Implementation*>(Global<Vendor>().plugged.get());
    if (!plugged) throw std::logic_error("no " + TypeName(typeid(Implementation)) + " is plugged in");
    return *plugged;
  }

 private:
  std::unique_ptr<Interface> plugged;
};

}  // namespace engine
