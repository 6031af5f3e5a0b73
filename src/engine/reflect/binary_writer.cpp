#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/utf16.h"
#include "engine/reflect/binary.h"
#include "engine/reflect/binary_entry.h"
#include "engine/reflect/json.h"

namespace engine {
namespace {

using Entry = BinaryEntryType;
using Kind = Type::Kind;
/// Empty for the top-level value and for elements.
using Name = std::string_view;

bool FitsInt32(const IntegerType& type) {
  return type.min >= std::numeric_limits<std::int32_t>::min() && type.max <= std::numeric_limits<std::int32_t>::max();
}

std::string ShortName(const Type& type) {
  switch (type.kind) {
    case Kind::Text:
      return "string";
    case Kind::Tuple:
      return fmt::format("{}{}", ShortName(type.As<TupleType>().element()), type.As<TupleType>().size);
    case Kind::List:
      return ShortName(type.As<ListType>().element()) + "[]";
    case Kind::Map:
      return fmt::format("Map<{},{}>", ShortName(type.As<MapType>().key()), ShortName(type.As<MapType>().value()));
    case Kind::Optional:
      return ShortName(type.As<OptionalType>().value());
    case Kind::Pointer:
      return type.As<PointerType>().Declared().name;
    default:
      return TypeName(*type.id);
  }
}

std::string FullName(std::string_view name) {
  return fmt::format("{}{}{}", kBinaryTypePrefix, name, kBinaryTypeSuffix);
}

class Writer {
 public:
  Bytes WriteTop(const Type& type, const void* value) && {
    if (type.kind == Kind::Record) {
      WriteObject({}, type.As<RecordType>(), value);
    } else {
      Write({}, type, value);
    }
    bytes.resize(used);
    return std::move(bytes);
  }

 private:
  void Write(Name name, const Type& type, const void* value) {
    switch (type.kind) {
      case Kind::Bool:
        return WriteNumber<std::uint8_t>(name, Entry::UnnamedBoolean, *static_cast<const bool*>(value));
      case Kind::Integer:
        return WriteInteger(name, type.As<IntegerType>(), value);
      case Kind::Enum:
        return WriteNumber<std::uint64_t>(name, Entry::UnnamedULong, type.As<EnumType>().get(value));
      case Kind::Real:
        return WriteReal(name, type.As<RealType>(), value);
      case Kind::Text:
        return WriteString(name, type.As<TextType>().get(value));
      case Kind::Json:
        return WriteString(name, WriteJsonText(type, value));
      case Kind::Tuple:
        return WriteTuple(name, type.As<TupleType>(), const_cast<void*>(value));
      case Kind::List:
        return WriteList(name, type.As<ListType>(), const_cast<void*>(value));
      case Kind::Map:
        return WriteMap(name, type.As<MapType>(), value);
      case Kind::Optional:
        return WriteOptional(name, type.As<OptionalType>(), value);
      case Kind::Pointer:
        return WritePointer(name, type.As<PointerType>(), value);
      case Kind::Record:
        BeginStruct(name, type);
        return WriteMembers(type.As<RecordType>(), value);
      case Kind::Reference:
        throw DataError("a reference to a live object has no binary form");
    }
  }

  void WriteInteger(Name name, const IntegerType& type, const void* value) {
    if (FitsInt32(type)) return WriteNumber<std::int32_t>(name, Entry::UnnamedInt, type.get(value));
    WriteNumber<std::int64_t>(name, Entry::UnnamedLong, type.get(value));
  }

  void WriteReal(Name name, const RealType& type, const void* value) {
    if (type.isSingle) return WriteNumber<float>(name, Entry::UnnamedFloat, type.get(value));
    WriteNumber<double>(name, Entry::UnnamedDouble, type.get(value));
  }

  void WriteString(Name name, std::string_view text) {
    Begin(name, Entry::UnnamedString);
    PutText(text);
  }

  void WriteTuple(Name name, const TupleType& type, void* tuple) {
    BeginStruct(name, type);
    for (std::size_t i = 0; i < type.size; ++i) Write({}, type.element(), type.at(tuple, i));
    Put(Entry::EndOfNode);
  }

  void WriteList(Name name, const ListType& type, void* list) {
    BeginObject(name, type);
    const std::size_t count = type.size(list);
    if (*type.element().id == typeid(std::int32_t)) {
      Put(Entry::PrimitiveArray);
      Put<std::int32_t>(count);
      Put<std::int32_t>(sizeof(std::int32_t));
      for (std::size_t i = 0; i < count; ++i) Put(*static_cast<const std::int32_t*>(type.at(list, i)));
    } else {
      Put(Entry::StartOfArray);
      Put<std::int64_t>(count);
      for (std::size_t i = 0; i < count; ++i) Write({}, type.element(), type.at(list, i));
      Put(Entry::EndOfArray);
    }
    Put(Entry::EndOfNode);
  }

  void WriteMap(Name name, const MapType& type, const void* map) {
    BeginObject(name, type);
    Put(Entry::StartOfArray);
    Put<std::int64_t>(type.size(map));
    type.forEach(map, [&](const void* key, const void* value) {
      Put(Entry::UnnamedStartOfStructNode);
      Put(Entry::UnnamedNull);
      Write(kBinaryKeyName, type.key(), key);
      Write(kBinaryValueName, type.value(), value);
      Put(Entry::EndOfNode);
    });
    Put(Entry::EndOfArray);
    Put(Entry::EndOfNode);
  }

  void WriteOptional(Name name, const OptionalType& type, const void* optional) {
    if (const void* value = type.get(optional)) return Write(name, type.value(), value);
    Begin(name, Entry::UnnamedNull);
  }

  void WritePointer(Name name, const PointerType& type, const void* pointer) {
    const PointerType::Target target = type.get(pointer);
    if (!target.object) return Begin(name, Entry::UnnamedNull);
    const auto [known, isNew] = objectIds.emplace(target.object, nextObjectId);
    if (isNew) return WriteObject(name, type.Actual(target), target.object);
    WriteNumber<std::int32_t>(name, Entry::UnnamedInternalReference, known->second);
  }

  void WriteObject(Name name, const RecordType& type, const void* record) {
    BeginObject(name, type);
    WriteMembers(type, record);
  }

  void WriteMembers(const RecordType& type, const void* record) {
    type.ForEachField(const_cast<void*>(record),
                      [this](Name name, const Type& fieldType, void* value) { Write(name, fieldType, value); });
    Put(Entry::EndOfNode);
  }

  void BeginObject(Name name, const Type& type) {
    Begin(name, Entry::UnnamedStartOfReferenceNode);
    PutType(type);
    Put(nextObjectId++);
  }

  void BeginStruct(Name name, const Type& type) {
    Begin(name, Entry::UnnamedStartOfStructNode);
    PutType(type);
  }

  template <class Number>
  void WriteNumber(Name name, Entry unnamed, Number number) {
    Begin(name, unnamed);
    Put(number);
  }

  void Begin(Name name, Entry unnamed) {
    if (name.empty()) return Put(unnamed);
    Put<std::uint8_t>(static_cast<int>(unnamed) - 1);
    PutText(name);
  }

  void PutType(const Type& type) {
    const auto [known, isNew] = typeIds.emplace(&type, typeIds.size());
    Put(isNew ? Entry::TypeName : Entry::TypeID);
    Put(known->second);
    if (isNew) PutText(NameOf(type));
  }

  /// Worked out once for each type, since it takes a demangling; types live as long as the program.
  static const std::string& NameOf(const Type& type) {
    thread_local std::unordered_map<const Type*, std::string> names;
    const auto [known, isNew] = names.try_emplace(&type);
    if (isNew) known->second = BinaryTypeName(type);
    return known->second;
  }

  void PutText(std::string_view text) {
    constexpr std::uint8_t kTwoBytesEach = 1;
    Put(kTwoBytesEach);
    // Names, and most texts, are ASCII: a unit for each character, with nothing to convert.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      Put<std::int32_t>(text.size());
      std::uint8_t* units = Grow(text.size() * sizeof(char16_t));
      for (const char c : text) {
        const auto unit = static_cast<char16_t>(c);
        std::memcpy(units, &unit, sizeof unit);
        units += sizeof unit;
      }
      return;
    }
    const std::u16string units = ToUtf16(text);
    Put<std::int32_t>(units.size());
    std::memcpy(Grow(units.size() * sizeof(char16_t)), units.data(), units.size() * sizeof(char16_t));
  }

  template <class Number>
  void Put(Number number) {
    std::memcpy(Grow(sizeof number), &number, sizeof number);
  }

  /// Room for `count` more bytes at the end, to be written.
  std::uint8_t* Grow(std::size_t count) {
    if (used + count > bytes.size()) bytes.resize(std::max({used + count, 2 * bytes.size(), kFirstRoom}));
    std::uint8_t* room = bytes.data() + used;
    used += count;
    return room;
  }

  static constexpr std::size_t kFirstRoom = 256;

  /// Written so far, of `bytes`; the rest is room.
  Bytes bytes;
  std::size_t used = 0;
  std::map<const Type*, std::int32_t> typeIds;
  std::map<const void*, std::int32_t> objectIds;
  std::int32_t nextObjectId = 0;
};

}  // namespace

std::string BinaryTypeName(const Type& type) { return FullName(ShortName(type)); }

std::string BinaryTypeName(const std::type_info& record) { return FullName(TypeName(record)); }

Bytes WriteBinary(const Type& type, const void* value) { return Writer().WriteTop(type, value); }

}  // namespace engine
