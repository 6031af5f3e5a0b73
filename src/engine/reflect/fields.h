#pragma once

#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Ends a class with the list of its data fields, which drives templates, copying, JSON and the binary form:
///
///     FIELDS(CoinGift, (IGift), amount)
///
/// The bases are those whose fields it inherits, or as which data may name it. A field is one of: bool, a number,
/// std::string, an enum, a vector type, a class with FIELDS, a class with `FromText` and `ToText`, `Json`, `Ref`, or
/// a std::vector, deque, array, map, optional, unique_ptr or shared_ptr of those. A trailing underscore is not part
/// of a field's name in data (`template_`). A list holds up to 52 fields.
#define FIELDS(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), (__VA_ARGS__))

/// Lets data name the values of an enum. The first goes after an enum in a namespace, the second in a class.
#define ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define NESTED_ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace engine {

/// For a field whose name in data is no C++ name: `static constexpr FieldKey kKeys[] = {{"level", "level$"}};`
struct FieldKey {
  std::string_view field;
  std::string_view key;
};

}  // namespace engine
