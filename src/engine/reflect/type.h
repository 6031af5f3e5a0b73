#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Object;

/// Describes a C++ type to the code that reads, writes and copies values of any type. `TypeOf<T>()` makes one.
///
/// Formats switch on `kind` and work through the matching subclass, so each is ordinary code, compiled once.
struct Type {
  enum class Kind { Bool, Integer, Real, Text, Enum, Json, Tuple, List, Map, Optional, Pointer, Reference, Record };
  /// Types name each other through functions, since they may be recursive.
  using Getter = const Type& (*)();

  Kind kind;
  const std::type_info* id = nullptr;
  /// Copies a value whole; null for the kinds from `List` on, which are copied part by part.
  void (*assign)(void* to, const void* from) = nullptr;

  template <class Subclass>
  const Subclass& As() const {
    return static_cast<const Subclass&>(*this);
  }
};

/// Also the base of `EnumType`.
struct IntegerType : Type {
  std::int64_t min;
  std::int64_t max;
  std::int64_t (*get)(const void* value);
  void (*set)(void* value, std::int64_t number);

  /// Throws `DataError` when the number does not fit.
  void SetChecked(void* value, std::int64_t number) const;
};

struct EnumType : IntegerType {
  struct Value {
    std::string_view name;
    std::int64_t number;
  };
  std::vector<Value> values;

  std::optional<std::int64_t> Find(std::string_view name) const;
  /// Empty for a number without a name.
  std::string_view NameOf(std::int64_t number) const;
};

struct RealType : Type {
  bool isSingle;
  double (*get)(const void* value);
  void (*set)(void* value, double number);
};

/// A string, or a class that is written as one. `set` throws `DataError` for a text that it cannot take.
struct TextType : Type {
  std::string (*get)(const void* value);
  void (*set)(void* value, std::string_view text);
};

/// A fixed number of elements: a vector of the maths library or a std::array.
struct TupleType : Type {
  Getter element;
  std::size_t size;
  void* (*at)(void* tuple, std::size_t index);
};

struct ListType : Type {
  Getter element;
  std::size_t (*size)(const void* list);
  void* (*at)(void* list, std::size_t index);
  /// Adds a default element and returns it.
  void* (*append)(void* list);
  void (*clear)(void* list);
};

struct MapType : Type {
  Getter key;
  Getter value;
  std::size_t (*size)(const void* map);
  void (*forEach)(const void* map, const std::function<void(const void* key, const void* value)>& visit);
  /// Has `readKey` fill in a key, and returns the value under it, made if need be.
  void* (*insert)(void* map, const std::function<void(void* key)>& readKey);
  void (*clear)(void* map);
};

struct OptionalType : Type {
  Getter value;
  /// Null when there is no value.
  const void* (*get)(const void* optional);
  void* (*emplace)(void* optional);
  void (*reset)(void* optional);
};

struct RecordType;

/// A unique_ptr or shared_ptr to a record, which may be of any registered class derived from the declared one.
struct PointerType : Type {
  struct Target {
    /// The whole object, or null.
    const void* object;
    const std::type_info* id;
  };

  Getter declared;
  Target (*get)(const void* pointer);
  /// Takes ownership of an object, given by its part of the declared class; null empties the pointer.
  void (*adopt)(void* pointer, void* object);

  const RecordType& Declared() const;
  /// The class of a target. Throws `DataError` when it is neither the declared one nor registered.
  const RecordType& Actual(const Target& target) const;
  /// The class that data names. Throws `DataError` unless it is the declared one, or registered and derived from it.
  const RecordType& Named(std::string_view name) const;
  /// Points the pointer at a new object of class `actual`, and returns the whole object.
  void* Emplace(void* pointer, const RecordType& actual) const;
};

/// A `Ref`.
struct ReferenceType : Type {
  const std::type_info* target;
  Object* (*get)(const void* ref);
  /// Returns false, and empties the ref, when the object is not of the target class.
  bool (*set)(void* ref, Object* object);
};

/// A class with its field list.
struct RecordType : Type {
  struct Field {
    std::string_view name;
    Getter type;
    void* (*in)(void* record);
  };
  struct Base {
    Getter type;
    void* (*in)(void* record);
  };
  using FieldVisitor = std::function<void(std::string_view name, const Type& type, void* value)>;
  struct Member {
    const Type* type;
    void* value;
  };

  /// Without the namespace, and with a dot for nesting: "AdTile.Saved".
  std::string name;
  std::vector<Base> bases;
  std::vector<Field> fields;
  /// Makes a default object with `new`; null for a class that has none.
  void* (*create)() = nullptr;
  /// Null unless the class is a component.
  Component* (*asComponent)(void* record) = nullptr;

  /// Visits the fields of the bases, then its own, each in listed order.
  void ForEachField(void* record, const FieldVisitor& visit) const;
  std::optional<Member> FindField(void* record, std::string_view fieldName) const;
  /// True for the class itself too.
  bool DerivesFrom(const RecordType& base) const;
  /// The part of `record` that is a `base`; null when it is not one.
  void* Upcast(void* record, const RecordType& base) const;
};

/// A class's name as `RecordType::name` spells it.
std::string TypeName(const std::type_info& id);
/// With its namespace, as C++ spells it.
std::string FullTypeName(const std::type_info& id);

/// Copies a value deeply. `remap`, when given, chooses what each `Ref` of the copy points to.
void CopyValue(const Type& type, void* to, const void* from, const std::function<Object*(Object*)>& remap = {});

}  // namespace engine
