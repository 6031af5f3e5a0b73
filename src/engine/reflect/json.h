#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_of.h"

namespace engine {

// JSON for any type with a field list. Records and maps are objects, enums are numbers, an empty optional or pointer
// is null, and a pointer to a derived class adds "$type".
//
// Reading ignores unknown keys and leaves alone a field whose key is missing, or is null where the field cannot be.
// It takes a number or flag from a text that holds one, a text from a number or flag, and an enum by its name too.
// Anything else that does not fit throws `DataError`, possibly with the value half read.
//
// Include <nlohmann/json.hpp>, which is slow to compile, only to look inside a `Json`; the text forms do not need it.

Json WriteJson(const Type& type, const void* value);
void ReadJson(const Type& type, void* value, const Json& json);
/// Reads a record as `ReadJson` does, except that a field that does not read, at any depth, is put back as it is in
/// `before`, a record of the same type, and is named in what is returned with the reason: "gameData.coin: ...". So is
/// a key that the record does not know where one that it knows is missing, which is how a damaged name looks. A value
/// that is not an object still throws `DataError`. For stored data, where one damaged value must not cost the rest.
std::vector<std::string> ReadJsonKeeping(const RecordType& type, void* value, const void* before, const Json& json);
std::string WriteJsonText(const Type& type, const void* value);
void ReadJsonText(const Type& type, void* value, std::string_view text);

/// Throws `DataError` for a text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);
/// Compact, with any invalid UTF-8 replaced.
std::string DumpJson(const Json& json);

template <class T>
std::string ToJsonText(const T& value) {
  return WriteJsonText(TypeOf<T>(), &value);
}

template <class T>
T FromJsonText(std::string_view text) {
  T value{};
  ReadJsonText(TypeOf<T>(), &value, text);
  return value;
}

/// What could be read of `json`, with defaults for the rest, and what could not; see `ReadJsonKeeping`.
template <class T>
T FromJsonKeeping(const Json& json, std::vector<std::string>& lost) {
  T value{};
  const T before = value;
  lost = ReadJsonKeeping(TypeOf<T>().template As<RecordType>(), &value, &before, json);
  return value;
}

template <class T>
auto ToJson(const T& value) {
  return WriteJson(TypeOf<T>(), &value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(TypeOf<T>(), &value, json);
  return value;
}

}  // namespace engine
