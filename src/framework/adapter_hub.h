#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <utility>

namespace zantrix {

/// A component that shows a record.
class IView {
 public:
  virtual ~IView() = default;
};

/// A record that a view shows.
class IData {
 public:
  virtual ~IData() = default;
};

template <class View = void, class Data = void>
class IAdapter;

/// Copies a record into its view, whatever their classes.
template <>
class IAdapter<> {
 public:
  /// The view's class, then the record's.
  using Pair = std::pair<std::type_index, std::type_index>;

  virtual ~IAdapter() = default;
  virtual Pair Binds() const = 0;
  virtual void BindAny(IView& view, const IData& data) const = 0;
};

/// The base of the adapter for one class of view and one of record.
template <class View, class Data>
class IAdapter : public IAdapter<> {
 public:
  virtual void Bind(View& view, const Data& data) const = 0;

 private:
  Pair Binds() const final { return {typeid(View), typeid(Data)}; }
  void BindAny(IView& view, const IData& data) const final {
    Bind(dynamic_cast<View&>(view), dynamic_cast<const Data&>(data));
  }
};

/// Binds any view to any record, through the adapter for exactly their classes.
class AdapterHub {
 public:
  /// For a module's `Register...` function. A second adapter for a pair throws.
  template <std::derived_from<IAdapter<>>... Adapters>
  static void Add() {
    (Add(std::make_unique<Adapters>()), ...);
  }

  /// Throws when there is no such adapter.
  static void Bind(IView& view, const IData& data);

 private:
  static void Add(std::unique_ptr<IAdapter<>> adapter);
};

}  // namespace zantrix
