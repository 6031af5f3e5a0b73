#pragma once

#include <concepts>
#include <memory>

#include "framework/prelude.h"

namespace zantrix {

/// A service interface declares `static std::unique_ptr<T> MakeDefault();` and defines it beside its default class.
template <class T>
concept ServiceInterface = requires {
  { T::MakeDefault() } -> std::same_as<std::unique_ptr<T>>;
};

/// Finds whoever provides `T` now. Ask at each use: `Service<ISound>::Impl().Play(clip)`.
template <ServiceInterface T>
class Service {
 public:
  /// The registered object while it lives, and otherwise the default.
  static T& Impl() {
    const Service& service = Global<Service>();
    return service.impl ? *service.impl : *service.defaultImpl;
  }
  /// Null clears the registration.
  static void Set(Ref<T> value) { Global<Service>().impl = value; }

 private:
  Ref<T> impl;
  std::unique_ptr<T> defaultImpl = T::MakeDefault();
};

template <class T = void>
class IService;

/// What a `ServiceManager` looks for.
template <>
class IService<> {
 public:
  virtual ~IService() = default;

  virtual void Register() = 0;
  virtual void Unregister() = 0;
};

/// The base through which a component implements `T`: `class Music : public Component, public IService<IMusic>`.
template <class T>
class IService : public T, public virtual IService<> {
 public:
  void Register() override { Service<T>::Set(this); }
  void Unregister() override { Service<T>::Set(nullptr); }
};

/// Registers the service components at and below its node for as long as it lives.
class ServiceManager : public Component {
  /// Ahead of the serialized singletons, which may use services as they wake.
  static constexpr int kExecutionOrder = -200;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void OnCreate() override;
  void OnDestroy() override;

  FIELDS(ServiceManager, (Component))
};

}  // namespace zantrix
