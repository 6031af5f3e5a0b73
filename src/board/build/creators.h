#pragma once

#include <string>

#include "engine/core/instantiate.h"
#include "framework/pool.h"

namespace zantrix {

/// A way of making a `T`, which a template can choose: `{CreateFromPool<HexEntity>: {template: Board/Piece}}`.
template <class T, class... Data>
class ICreator {
 public:
  virtual ~ICreator() = default;
  virtual T& Create(const Data&... data) const = 0;
};

/// A new node with nothing but the component.
template <class T>
class CreateFromEmpty : public ICreator<T> {
 public:
  explicit CreateFromEmpty(std::string name = {}) : name(std::move(name)) {}
  T& Create() const override { return Node::Create(name).template Add<T>(); }

 private:
  std::string name;

  FIELDS(CreateFromEmpty, (ICreator<T>), name)
};

template <class T>
class CreateFromTemplate : public ICreator<T> {
 public:
  T& Create() const override { return Instantiate(*template_); }

 private:
  Ref<T> template_;

  FIELDS(CreateFromTemplate, (ICreator<T>), template_)
};

/// From the scene's pool of them; a new copy where there is no pool.
template <class T>
class CreateFromPool : public ICreator<T> {
 public:
  explicit CreateFromPool(Ref<T> original = nullptr) : template_(original) {}
  T& Create() const override {
    if (const auto pool = PoolManagerInGame<T>::Instance()) return *pool->Get(template_, nullptr);
    return Instantiate(*template_);
  }

 private:
  Ref<T> template_;

  FIELDS(CreateFromPool, (ICreator<T>), template_)
};

}  // namespace zantrix
