#include "engine/reflect/json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/reflect/scalar_text.h"

namespace engine {
namespace {

using Kind = Type::Kind;

constexpr auto kTypeKey = "$type";
constexpr int kDeepestNesting = 64;

void Expect(bool fits, std::string_view expected, const Json& json) {
  if (!fits) throw DataError(fmt::format("expected {}, not {}", expected, json.type_name()));
}

/// The double that prints as the float does: 4.99, not 4.98999977.
double Widen(float number) {
  double wide = number;
  if (std::isfinite(number)) ReadScalar(TypeOf<double>(), &wide, fmt::format("{}", number));
  return wide;
}

void WriteFields(const RecordType& type, const void* record, Json& object) {
  type.ForEachField(const_cast<void*>(record), [&](std::string_view name, const Type& fieldType, const void* field) {
    object[std::string(name)] = WriteJson(fieldType, field);
  });
}

template <class Sequence>
Json WriteElements(const Sequence& type, const void* sequence, std::size_t size) {
  Json array = Json::array();
  for (std::size_t i = 0; i < size; ++i)
    array.push_back(WriteJson(type.element(), type.at(const_cast<void*>(sequence), i)));
  return array;
}

std::string WriteKey(const Type& type, const void* key) {
  if (type.kind == Kind::Enum) {
    const std::string_view name = type.As<EnumType>().NameOf(type.As<EnumType>().get(key));
    if (!name.empty()) return std::string(name);
  }
  const Json json = WriteJson(type, key);
  return json.is_string() ? json.get<std::string>() : json.dump();
}

Json WritePointer(const PointerType& type, const void* pointer) {
  const PointerType::Target target = type.get(pointer);
  if (!target.object) return nullptr;
  const RecordType& actual = type.Actual(target);
  Json object = Json::object();
  if (&actual != &type.Declared()) object[kTypeKey] = actual.name;
  WriteFields(actual, target.object, object);
  return object;
}

void ReadLeaf(const Type& type, void* value, const Json& json) {
  Expect(json.is_primitive(), "a single value", json);
  if (json.is_string()) return ReadScalar(type, value, json.get_ref<const std::string&>());
  // A whole number may come as 3.0.
  const bool isWhole = json.is_number_float() && type.kind != Kind::Text && std::trunc(json.get<double>()) == json;
  ReadScalar(type, value, isWhole ? fmt::format("{:.0f}", json.get<double>()) : json.dump());
}

void ReadFields(const RecordType& type, void* record, const Json& json) {
  Expect(json.is_object(), "an object", json);
  type.ForEachField(record, [&](std::string_view name, const Type& fieldType, void* field) {
    const auto entry = json.find(name);
    if (entry == json.end()) return;
    try {
      ReadJson(fieldType, field, *entry);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", name, error.what()));
    }
  });
}

/// Keys of `json` that no field of `type` reads, when a field's key is missing too.
void NoteStrangers(const RecordType& type, void* record, const Json& json, const std::string& path,
                   std::vector<std::string>& lost) {
  std::vector<std::string_view> known;
  bool missing = false;
  type.ForEachField(record, [&](std::string_view name, const Type&, void*) {
    known.push_back(name);
    missing = missing || !json.contains(name);
  });
  if (!missing) return;
  for (const auto& entry : json.items()) {
    if (std::ranges::find(known, entry.key()) != known.end() || entry.key() == kTypeKey) continue;
    lost.push_back(fmt::format("{}{}: not a known key, where a known one is missing", path, entry.key()));
  }
}

void ReadFieldsKeeping(const RecordType& type, void* record, const void* before, const Json& json,
                       const std::string& path, std::vector<std::string>& lost) {
  Expect(json.is_object(), "an object", json);
  NoteStrangers(type, record, json, path, lost);
  type.ForEachField(record, [&](std::string_view name, const Type& fieldType, void* field) {
    const auto entry = json.find(name);
    if (entry == json.end()) return;
    const void* old = type.FindField(const_cast<void*>(before), name)->value;
    const std::string fieldPath = fmt::format("{}{}", path, name);
    if (fieldType.kind == Kind::Record && entry->is_object()) {
      return ReadFieldsKeeping(fieldType.As<RecordType>(), field, old, *entry, fieldPath + ".", lost);
    }
    try {
      ReadJson(fieldType, field, *entry);
    } catch (const DataError& error) {
      // A list or a map may be half read.
      CopyValue(fieldType, field, old);
      lost.push_back(fmt::format("{}: {}", fieldPath, error.what()));
    }
  });
}

void ReadPointer(const PointerType& type, void* pointer, const Json& json) {
  Expect(json.is_object(), "an object", json);
  const auto named = json.find(kTypeKey);
  if (named != json.end()) Expect(named->is_string(), "a type's name", *named);
  const RecordType& actual = named == json.end() ? type.Declared() : type.Named(named->get<std::string>());
  ReadFields(actual, type.Emplace(pointer, actual), json);
}

void ReadNull(const Type& type, void* value) {
  if (type.kind == Kind::Optional) type.As<OptionalType>().reset(value);
  if (type.kind == Kind::Pointer) type.As<PointerType>().adopt(value, nullptr);
}

}  // namespace

Type detail::Describe(std::type_identity<Json>) { return Whole<Json>(Kind::Json); }

Json WriteJson(const Type& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return *static_cast<const bool*>(value);
    case Kind::Integer:
    case Kind::Enum:
      return type.As<IntegerType>().get(value);
    case Kind::Real: {
      const double number = type.As<RealType>().get(value);
      return type.As<RealType>().isSingle ? Widen(static_cast<float>(number)) : number;
    }
    case Kind::Text:
      return type.As<TextType>().get(value);
    case Kind::Json:
      return *static_cast<const Json*>(value);
    case Kind::Tuple:
      return WriteElements(type.As<TupleType>(), value, type.As<TupleType>().size);
    case Kind::List:
      return WriteElements(type.As<ListType>(), value, type.As<ListType>().size(value));
    case Kind::Map: {
      const auto& map = type.As<MapType>();
      Json object = Json::object();
      map.forEach(value, [&](const void* key, const void* entry) {
        object[WriteKey(map.key(), key)] = WriteJson(map.value(), entry);
      });
      return object;
    }
    case Kind::Optional: {
      const void* held = type.As<OptionalType>().get(value);
      return held ? WriteJson(type.As<OptionalType>().value(), held) : Json();
    }
    case Kind::Pointer:
      return WritePointer(type.As<PointerType>(), value);
    case Kind::Record: {
      Json object = Json::object();
      WriteFields(type.As<RecordType>(), value, object);
      return object;
    }
    case Kind::Reference:
      break;
  }
  throw DataError("a reference has no JSON form");
}

void ReadJson(const Type& type, void* value, const Json& json) {
  if (type.kind == Kind::Json) return type.assign(value, &json);
  if (json.is_null()) return ReadNull(type, value);

  switch (type.kind) {
    case Kind::Tuple: {
      const auto& tuple = type.As<TupleType>();
      Expect(json.is_array() && json.size() == tuple.size, fmt::format("an array of {}", tuple.size), json);
      for (std::size_t i = 0; i < tuple.size; ++i) ReadJson(tuple.element(), tuple.at(value, i), json[i]);
      return;
    }
    case Kind::List: {
      const auto& list = type.As<ListType>();
      Expect(json.is_array(), "an array", json);
      list.clear(value);
      for (const Json& element : json) ReadJson(list.element(), list.append(value), element);
      return;
    }
    case Kind::Map: {
      const auto& map = type.As<MapType>();
      Expect(json.is_object(), "an object", json);
      map.clear(value);
      for (const auto& entry : json.items()) {
        ReadJson(map.value(), map.insert(value, [&](void* key) { ReadScalar(map.key(), key, entry.key()); }),
                 entry.value());
      }
      return;
    }
    case Kind::Optional:
      return ReadJson(type.As<OptionalType>().value(), type.As<OptionalType>().emplace(value), json);
    case Kind::Pointer:
      return ReadPointer(type.As<PointerType>(), value, json);
    case Kind::Record:
      return ReadFields(type.As<RecordType>(), value, json);
    default:
      return ReadLeaf(type, value, json);
  }
}

std::vector<std::string> ReadJsonKeeping(const RecordType& type, void* value, const void* before, const Json& json) {
  std::vector<std::string> lost;
  ReadFieldsKeeping(type, value, before, json, "", lost);
  return lost;
}

std::string WriteJsonText(const Type& type, const void* value) { return DumpJson(WriteJson(type, value)); }

void ReadJsonText(const Type& type, void* value, std::string_view text) { ReadJson(type, value, ParseJson(text)); }

Json ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DataError("the JSON is nested too deeply");
    return true;
  };
  Json json = Json::parse(text, limitDepth, false);
  if (json.is_discarded()) throw DataError("the text is not JSON");
  return json;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
