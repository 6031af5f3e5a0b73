#pragma once

#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/reflect/types.h"
#include "sdk/core/errors.h"
#include "sdk/core/game_obj.h"
#include "sdk/core/logger.h"

namespace varnok {

/// Finds the implementations of an interface among the registered types.
class VGenerics {
 public:
  /// One of each, in the order of registration. A class that cannot be made is left out.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetInstances() {
    std::vector<std::shared_ptr<T>> instances;
    for (const engine::RecordType* type : engine::Global<engine::Types>().All()) {
      try {
        if (type->create && type->DerivesFrom(engine::RecordOf<T>())) instances.push_back(GetInstance<T>(*type));
      } catch (const std::exception&) {
        VARNOK_LOG(CoreLogger, Warning, std::current_exception());
      }
    }
    return instances;
  }

  /// A new object; or, for a component, the one on the SDK's host, which keeps owning it.
  template <class T>
  static std::shared_ptr<T> GetInstance(const engine::RecordType& type) {
    if (!type.create) throw VSdkException("Failed to created instance of type: " + engine::FullTypeName(*type.id));
    if (!type.asComponent) return engine::Types::Create<T>(type);
    return {std::shared_ptr<void>(), &dynamic_cast<T&>(VGameObj::Instance().AddIfNotExist(type))};
  }
};

}  // namespace varnok
