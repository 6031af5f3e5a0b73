#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/type_of.h"

namespace engine {

/// The classes that data may name: components, and records held through a pointer to their base.
///
/// Each module lists its own in one `Register...(Types&)` function; `Global<Types>()` is the run's registry. It is
/// filled before the first frame, and from then on may be read on any thread.
class Types {
 public:
  template <class... Classes>
  void Add() {
    (Add(RecordOf<Classes>()), ...);
  }
  void Add(const RecordType& type);

  const RecordType* Find(std::string_view name) const;
  const RecordType* Find(const std::type_info& id) const;
  /// In the order of registration.
  const std::vector<const RecordType*>& All() const { return all; }

  /// A new object of every registered class that lists `Base` among its bases, however remotely.
  template <class Base>
  std::vector<std::unique_ptr<Base>> CreateAll() const {
    std::vector<std::unique_ptr<Base>> objects;
    for (const RecordType* type : all) {
      if (type->create && type->DerivesFrom(RecordOf<Base>())) objects.push_back(Create<Base>(*type));
    }
    return objects;
  }

  /// A new object of a class that derives from `Base`.
  template <class Base>
  static std::unique_ptr<Base> Create(const RecordType& type) {
    std::unique_ptr<Base> object;
    TypeOf<std::unique_ptr<Base>>().template As<PointerType>().Emplace(&object, type);
    return object;
  }

 private:
  std::vector<const RecordType*> all;
  std::map<std::string, const RecordType*, std::less<>> byName;
  std::unordered_map<std::type_index, const RecordType*> byId;
};

}  // namespace engine
