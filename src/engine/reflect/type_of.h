/*
 * Builds the `Type` description of a C++ type at compile time and hands it out through `TypeOf`.
 * The first call for a type picks a `Describe` overload, which fills a subclass of `Type` with
 * captureless lambdas that cast the void pointer back to the real type. Descriptions refer to
 * other types by the address of `TypeOf`, not by calling it, so a class may contain pointers or
 * lists of itself. The result is kept in a static, and its address serves as the identity of the
 * type.
 */
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Declared ahead of its body because the descriptions below take its address.
template <class T>
const Type& TypeOf();

template <class T>
const RecordType& RecordOf() {
  return TypeOf<T>().template As<RecordType>();
}

/// The name that `ENUM_NAMES` gave a value; empty when it has none.
template <class Enum>
std::string_view EnumName(Enum value) {
  return TypeOf<Enum>().template As<EnumType>().NameOf(static_cast<std::int64_t>(value));
}

namespace detail {

using Kind = Type::Kind;

// The pointer must be to a `T` exactly. A cast from void cannot adjust the address, so a pointer
// to a derived object has to go through `Base::in` or `Upcast` first.
template <class T>
T& Cast(void* value) {
  return *static_cast<T*>(value);
}
template <class T>
const T& Cast(const void* value) {
  return *static_cast<const T*>(value);
}

template <class T>
Type Whole(Kind kind) {
  return {kind, &typeid(T), [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); }};
}

// `FromText` must return `T` itself, while `ToText` may return anything that converts to a string.
template <class T>
concept WrittenAsText = requires(const T& value, std::string_view text) {
  { T::FromText(text) } -> std::same_as<T>;
  { value.ToText() } -> std::convertible_to<std::string>;
};

// `T` is the type stored and `Number` the one that sets the limits; they differ for an enum, whose
// limits are those of its underlying type.
template <class T, class Number>
IntegerType DescribeInteger(Kind kind) {
  // Limits are held as `int64_t`, so the maximum of `uint64_t` is cut to that of `int64_t`. For
  // `uint8_t` the smaller value is 255, which stays.
  constexpr std::uint64_t kWidest = std::numeric_limits<std::int64_t>::max();
  return {Whole<T>(kind), std::numeric_limits<Number>::min(),
          static_cast<std::int64_t>(std::min<std::uint64_t>(std::numeric_limits<Number>::max(), kWidest)),
          [](const void* value) { return static_cast<std::int64_t>(Cast<T>(value)); },
          [](void* value, std::int64_t number) { Cast<T>(value) = static_cast<T>(number); }};
}

// The list is passed for its type alone: its template arguments are unpacked into one entry for
// each enumerator.
template <template <class...> class List, class... Values>
std::vector<EnumType::Value> DescribeValues(List<Values...>) {
  return {{Values::name, static_cast<std::int64_t>(Values::value)}...};
}

// The cast to the base is made while the type is still known, so the compiler adds the offset of
// that base.
template <class T, template <class...> class List, class... Bases>
std::vector<RecordType::Base> DescribeBases(List<Bases...>) {
  return {{&TypeOf<typename Bases::type>,
           [](void* record) -> void* { return static_cast<typename Bases::type*>(&Cast<T>(record)); }}...};
}

// An entry in `kKeys` wins and is used as it stands. Otherwise one trailing underscore is dropped:
// "size_" becomes "size". The result is a view, so the text behind it must last as long as the
// description.
template <class T>
std::string_view KeyOf(std::string_view field) {
  if constexpr (requires { T::kKeys; }) {
    for (const FieldKey& entry : T::kKeys) {
      if (entry.field == field) return entry.key;
    }
  }
  return field.ends_with('_') ? field.substr(0, field.size() - 1) : field;
}

template <class T, template <class...> class List, class... Members>
std::vector<RecordType::Field> DescribeFields(List<Members...>) {
  // The member access yields a reference, and a const member keeps its const; both are stripped so
  // that each field type has one description.
  return {{KeyOf<T>(Members::name), &TypeOf<std::remove_cvref_t<decltype(std::declval<T&>().*Members::pointer)>>,
           [](void* record) -> void* { return &(Cast<T>(record).*Members::pointer); }}...};
}

// A class without a described member list gets no bases and no fields. `mod_any_access` includes
// private and protected members, so a class can keep its fields private.
template <class T>
RecordType DescribeRecord() {
  namespace describe = boost::describe;
  RecordType type{{Kind::Record, &typeid(T)}, TypeName(typeid(T))};
  if constexpr (describe::has_describe_members<T>::value) {
    type.bases = DescribeBases<T>(describe::describe_bases<T, describe::mod_any_access>());
    type.fields = DescribeFields<T>(describe::describe_members<T, describe::mod_any_access>());
  }
  // An abstract class is not default constructible, so its `create` stays null and `Emplace`
  // refuses it.
  if constexpr (std::is_default_constructible_v<T>) type.create = []() -> void* { return new T(); };
  if constexpr (std::is_convertible_v<T*, Component*>) {
    type.asComponent = [](void* record) -> Component* { return &Cast<T>(record); };
  }
  return type;
}

// `assign` stays null here, so elements are copied one by one unless the caller sets it. The index
// is not checked.
template <class T, class Element, std::size_t Size>
TupleType DescribeTuple() {
  return {{Kind::Tuple, &typeid(T)}, &TypeOf<Element>, Size, [](void* tuple, std::size_t index) -> void* {
            return &Cast<T>(tuple)[index];
          }};
}

// For a vector, the address from `append` holds only until the next `append`, which may move the
// elements. Fill in one element before adding another.
template <class T>
ListType DescribeList() {
  return {{Kind::List, &typeid(T)},
          &TypeOf<typename T::value_type>,
          [](const void* list) { return Cast<T>(list).size(); },
          [](void* list, std::size_t index) -> void* { return &Cast<T>(list)[index]; },
          [](void* list) -> void* { return &Cast<T>(list).emplace_back(); },
          [](void* list) { Cast<T>(list).clear(); }};
}

// Const is stripped from the element so that the object can be filled in. `adopt` casts straight
// to `Record`, so it must be given that part of the object, and `Record` needs a virtual
// destructor if a `unique_ptr` is to delete derived objects through it.
template <class T, class Record = std::remove_const_t<typename T::element_type>>
PointerType DescribePointer() {
  return {
      {Kind::Pointer, &typeid(T)},
      &TypeOf<Record>,
      [](const void* pointer) -> PointerType::Target {
        const Record* record = Cast<T>(pointer).get();
        if constexpr (std::is_polymorphic_v<Record>) {
          // The cast to void gives the start of the whole object, and `typeid` its actual class;
          // the two must agree, as the fields are found from that address. A null pointer falls
          // through and reports the declared class.
          if (record) return {dynamic_cast<const void*>(record), &typeid(*record)};
        }
        return {record, &typeid(Record)};
      },
      [](void* pointer, void* object) { Cast<T>(pointer) = std::unique_ptr<Record>(static_cast<Record*>(object)); }};
}

// One overload for each family of types.

inline Type Describe(std::type_identity<bool>) { return Whole<bool>(Kind::Bool); }
// Only forward declarations of the JSON library are included here, so the body belongs where the
// full class is known. Being no template, this overload beats the general one below.
Type Describe(std::type_identity<Json>);
TextType Describe(std::type_identity<std::string>);

// The order of the branches matters: a class with `FromText` and `ToText` is treated as text even
// if it also has a field list.
template <class T>
auto Describe(std::type_identity<T>) {
  if constexpr (std::is_integral_v<T>) {
    return DescribeInteger<T, T>(Kind::Integer);
  } else if constexpr (std::is_enum_v<T>) {
    EnumType type{DescribeInteger<T, std::underlying_type_t<T>>(Kind::Enum)};
    // An enum without described names keeps an empty list: its numbers still work, but `Find` and
    // `NameOf` find nothing.
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      type.values = DescribeValues(boost::describe::describe_enumerators<T>());
    }
    return type;
  } else if constexpr (std::is_floating_point_v<T>) {
    return RealType{Whole<T>(Kind::Real), std::is_same_v<T, float>,
                    [](const void* value) -> double { return Cast<T>(value); },
                    [](void* value, double number) { Cast<T>(value) = static_cast<T>(number); }};
  } else if constexpr (WrittenAsText<T>) {
    return TextType{Whole<T>(Kind::Text), [](const void* value) -> std::string { return Cast<T>(value).ToText(); },
                    [](void* value, std::string_view text) { Cast<T>(value) = T::FromText(text); }};
  } else {
    // A polymorphic or empty class passes without a field list, and is then a record with no
    // fields.
    static_assert(boost::describe::has_describe_members<T>::value || std::is_polymorphic_v<T> || std::is_empty_v<T>,
                  "this type cannot be a field: give it FIELDS, or FromText and ToText");
    return DescribeRecord<T>();
  }
}

template <glm::length_t Size, class Element, glm::qualifier Qualifier>
TupleType Describe(std::type_identity<glm::vec<Size, Element, Qualifier>>) {
  using Vector = glm::vec<Size, Element, Qualifier>;
  TupleType type = DescribeTuple<Vector, Element, Size>();
  // The components can still be reached one by one, but a copy takes the whole vector at once.
  type.assign = Whole<Vector>(Kind::Tuple).assign;
  return type;
}

template <class Element, std::size_t Size>
TupleType Describe(std::type_identity<std::array<Element, Size>>) {
  return DescribeTuple<std::array<Element, Size>, Element, Size>();
}

template <class Element>
ListType Describe(std::type_identity<std::vector<Element>>) {
  static_assert(!std::is_same_v<Element, bool>, "the elements of vector<bool> have no address: use deque<bool>");
  return DescribeList<std::vector<Element>>();
}

template <class Element>
ListType Describe(std::type_identity<std::deque<Element>>) {
  return DescribeList<std::deque<Element>>();
}

/// Any class that is used as std::map is.
template <class T>
  requires requires { typename T::mapped_type; }
// The key is read into a local first, then looked up. `operator[]` makes a default value for a new
// key and returns the existing one for a repeated key, so a later entry overwrites an earlier one.
MapType Describe(std::type_identity<T>) {
  return {{Kind::Map, &typeid(T)},
          &TypeOf<typename T::key_type>,
          &TypeOf<typename T::mapped_type>,
          [](const void* map) -> std::size_t { return Cast<T>(map).size(); },
          [](const void* map, const std::function<void(const void*, const void*)>& visit) {
            for (const auto& [key, value] : Cast<T>(map)) visit(&key, &value);
          },
          [](void* map, const std::function<void(void*)>& readKey) -> void* {
            typename T::key_type key{};
            readKey(&key);
            return &Cast<T>(map)[key];
          },
          [](void* map) { Cast<T>(map).clear(); }};
}

// `emplace` discards a value already held and starts from a fresh one.
template <class Value>
OptionalType Describe(std::type_identity<std::optional<Value>>) {
  using T = std::optional<Value>;
  return {{Kind::Optional, &typeid(T)},
          &TypeOf<Value>,
          [](const void* optional) -> const void* { return Cast<T>(optional) ? &*Cast<T>(optional) : nullptr; },
          [](void* optional) -> void* { return &Cast<T>(optional).emplace(Value{}); },
          [](void* optional) { Cast<T>(optional).reset(); }};
}

template <class Record>
PointerType Describe(std::type_identity<std::unique_ptr<Record>>) {
  return DescribePointer<std::unique_ptr<Record>>();
}

template <class Record>
PointerType Describe(std::type_identity<std::shared_ptr<Record>>) {
  return DescribePointer<std::shared_ptr<Record>>();
}

// `set` casts to the target class, so an object of another class leaves the ref empty and gives
// false. A null object also empties it but gives true, since that was what was asked.
template <class Target>
ReferenceType Describe(std::type_identity<Ref<Target>>) {
  using T = Ref<Target>;
  return {{Kind::Reference, &typeid(T)},
          &typeid(Target),
          [](const void* ref) { return Cast<T>(ref).Id().Resolve(); },
          [](void* ref, Object* object) -> bool { return (Cast<T>(ref) = dynamic_cast<Target*>(object)) || !object; }};
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
  // `auto` keeps the subclass that `Describe` returned; a plain `Type` would cut off the part that
  // `As` casts to. The static is initialised once, even when threads race for it.
  static const auto type = detail::Describe(std::type_identity<T>());
  return type;
}

}  // namespace engine
