/*
 * Fills a value of a reflected type from a binary form. BinaryDocument first checks the whole
 * form; Reader then walks the entry tree and the type description side by side, choosing by the
 * type's kind what the entry must be. Containers, pointers and records call Read again for their
 * parts, with the address where each part belongs. A mismatch throws from Require, and whatever
 * was filled before it stays filled.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/reflect/binary.h"
#include "engine/reflect/binary_entry.h"
#include "engine/reflect/json.h"
#include "engine/reflect/types.h"

namespace engine {
namespace {

using Entry = BinaryEntryType;
using Kind = Type::Kind;

/// Maps that keep their order are searched from end to end for every key.
constexpr std::size_t kMaxMapEntries = 2048;

void Require(bool holds, const BinaryEntry& entry, const Type& type) {
  if (!holds) throw DataError(fmt::format("binary form: entry \"{}\" is no {}", entry.name, BinaryTypeName(type)));
}

template <class Number>
Number NumberAt(std::span<const std::uint8_t> payload) {
  Number number;
  // The payload must hold at least this many bytes. Callers compare the entry's kind or element
  // size first, which settles its length.
  std::memcpy(&number, payload.data(), sizeof number);
  return number;
}

bool IsNode(const BinaryEntry& entry) {
  return entry.kind == Entry::UnnamedStartOfReferenceNode || entry.kind == Entry::UnnamedStartOfStructNode;
}

// Gives the first match in the order of the bytes, or null; later ones of the same kind are
// ignored.
const BinaryEntry* Child(const BinaryEntry& node, Entry kind) {
  const auto found = std::ranges::find(node.children, kind, &BinaryEntry::kind);
  return found == node.children.end() ? nullptr : *found;
}

const BinaryEntry* Child(const BinaryEntry& node, std::string_view name) {
  const auto found = std::ranges::find(node.children, name, &BinaryEntry::name);
  return found == node.children.end() ? nullptr : *found;
}

/// Fills values from the entries of a checked document. What the form refers to twice is read twice.
class Reader {
 public:
  void Read(const BinaryEntry& entry, const Type& type, void* value) {
    // The target is read afresh into this value, so two pointers to one object in the form end up
    // with an object each.
    if (entry.target) return Read(*entry.target, type, value);
    // This comes before the switch so that a null empties an optional itself instead of being read
    // as the value inside it.
    if (entry.kind == Entry::UnnamedNull) return ReadAbsent(entry, type, value);
    switch (type.kind) {
      case Kind::Bool:
        Require(entry.kind == Entry::UnnamedBoolean, entry, type);
        *static_cast<bool*>(value) = entry.payload.front() != 0;
        return;
      case Kind::Integer:
      case Kind::Enum:
        return ReadInteger(entry, type.As<IntegerType>(), value);
      case Kind::Real:
        return ReadReal(entry, type.As<RealType>(), value);
      case Kind::Text:
        Require(entry.kind == Entry::UnnamedString, entry, type);
        return type.As<TextType>().set(value, entry.text);
      case Kind::Json:
        Require(entry.kind == Entry::UnnamedString, entry, type);
        return ReadJsonText(type, value, entry.text);
      case Kind::Tuple:
        return ReadTuple(entry, type.As<TupleType>(), value);
      case Kind::List:
        return ReadList(entry, type.As<ListType>(), value);
      case Kind::Map:
        return ReadMap(entry, type.As<MapType>(), value);
      case Kind::Optional:
        // The optional is filled first, and the same entry is then read as the type inside it.
        return Read(entry, type.As<OptionalType>().value(), type.As<OptionalType>().emplace(value));
      case Kind::Pointer:
        return ReadPointer(entry, type.As<PointerType>(), value);
      case Kind::Record:
        return ReadRecord(entry, type.As<RecordType>(), value);
      case Kind::Reference:
        return Require(false, entry, type);
    }
  }

 private:
  // A null empties a text, list, map, optional or pointer. Numbers, flags, tuples and records have
  // no empty state, so for them it is an error.
  static void ReadAbsent(const BinaryEntry& entry, const Type& type, void* value) {
    switch (type.kind) {
      case Kind::Text:
        return type.As<TextType>().set(value, "");
      case Kind::List:
        return type.As<ListType>().clear(value);
      case Kind::Map:
        return type.As<MapType>().clear(value);
      case Kind::Optional:
        return type.As<OptionalType>().reset(value);
      case Kind::Pointer:
        return type.As<PointerType>().adopt(value, nullptr);
      default:
        Require(false, entry, type);
    }
  }

  static void ReadInteger(const BinaryEntry& entry, const IntegerType& type, void* value) {
    if (entry.kind == Entry::UnnamedInt) return type.SetChecked(value, NumberAt<std::int32_t>(entry.payload));
    // Other widths, such as a short, are refused even when the number would fit.
    Require(entry.kind == Entry::UnnamedLong || entry.kind == Entry::UnnamedULong, entry, type);
    type.SetChecked(value, NumberAt<std::int64_t>(entry.payload));
  }

  static void ReadReal(const BinaryEntry& entry, const RealType& type, void* value) {
    // The width must match exactly: a double entry is not narrowed to a float, nor a float
    // widened.
    Require(entry.kind == (type.isSingle ? Entry::UnnamedFloat : Entry::UnnamedDouble), entry, type);
    type.set(value, type.isSingle ? NumberAt<float>(entry.payload) : NumberAt<double>(entry.payload));
  }

  void ReadTuple(const BinaryEntry& entry, const TupleType& type, void* tuple) {
    // Elements go by position and their names are ignored, so the count must be exact: a tuple of
    // 3 takes 3 children.
    Require(entry.kind == Entry::UnnamedStartOfStructNode && entry.children.size() == type.size, entry, type);
    for (std::size_t i = 0; i < type.size; ++i) Read(*entry.children[i], type.element(), type.at(tuple, i));
  }

  void ReadList(const BinaryEntry& entry, const ListType& type, void* list) {
    Require(entry.kind == Entry::UnnamedStartOfReferenceNode, entry, type);
    // The old elements go first, so the list is replaced and not extended. The node kind is
    // checked before that, but a bad element found later leaves the list partly filled.
    type.clear(list);
    if (const BinaryEntry* array = Child(entry, Entry::StartOfArray)) {
      for (const BinaryEntry* element : array->children) Read(*element, type.element(), type.append(list));
      return;
    }
    // An empty list still needs its array entry, with no elements in it. A node with neither sort
    // of array is refused.
    const BinaryEntry* packed = Child(entry, Entry::PrimitiveArray);
    constexpr std::size_t kSize = sizeof(std::int32_t);
    // Packed elements are copied as raw 32-bit integers, so a list of any other type is refused,
    // even one of the same size.
    Require(packed && packed->elementSize == kSize && *type.element().id == typeid(std::int32_t), entry, type);
    // ReadPrimitiveArray took a whole number of elements, so the steps end exactly at the end: 12
    // bytes give 3 integers.
    for (auto rest = packed->payload; !rest.empty(); rest = rest.subspan(kSize)) {
      *static_cast<std::int32_t*>(type.append(list)) = NumberAt<std::int32_t>(rest);
    }
  }

  void ReadMap(const BinaryEntry& entry, const MapType& type, void* map) {
    const BinaryEntry* pairs = Child(entry, Entry::StartOfArray);
    // All of this is checked before the map is cleared, so a refusal here leaves the old contents
    // in place.
    Require(entry.kind == Entry::UnnamedStartOfReferenceNode && pairs && pairs->children.size() <= kMaxMapEntries,
            entry, type);
    type.clear(map);
    for (const BinaryEntry* pair : pairs->children) {
      const BinaryEntry* key = Child(*pair, kBinaryKeyName);
      const BinaryEntry* value = Child(*pair, kBinaryValueName);
      // Key and value are found by name, so their order within the pair is free and further
      // members are ignored.
      Require(key && value, entry, type);
      // The callback reads the key into the place that insert provides, and the value is then read
      // into the place that insert returns.
      Read(*value, type.value(), type.insert(map, [&](void* made) { Read(*key, type.key(), made); }));
    }
  }

  void ReadPointer(const BinaryEntry& entry, const PointerType& type, void* pointer) {
    Require(entry.kind == Entry::UnnamedStartOfReferenceNode, entry, type);
    // The type name in the form counts only when some registered type derives from the declared
    // one. Otherwise it is not looked at, and even an unknown name does no harm.
    const RecordType& actual = IsPolymorphic(type.Declared()) ? NamedKind(entry, type) : type.Declared();
    // A type without a create function cannot be made, so it is refused before Emplace touches the
    // pointer.
    Require(actual.create, entry, type);
    ReadRecord(entry, actual, type.Emplace(pointer, actual));
  }

  void ReadRecord(const BinaryEntry& entry, const RecordType& type, void* record) {
    // Either kind of node will do for a record, but one that holds an array is the form of a list
    // or map.
    Require(IsNode(entry) && !Child(entry, Entry::StartOfArray) && !Child(entry, Entry::PrimitiveArray), entry, type);
    for (const BinaryEntry* child : entry.children) {
      if (const auto member = type.FindField(record, child->name)) Read(*child, *member->type, member->value);
    }
  }

  static const RecordType& NamedKind(const BinaryEntry& entry, const PointerType& type) {
    std::string_view name = entry.typeName;
    // A node without a type name is taken as the declared type.
    if (name.empty()) return type.Declared();
    // "Zantrix.AdTile.Saved, Zantrix" becomes "AdTile.Saved". The prefix ends in a dot and the
    // suffix has none, so the two cannot overlap and both cuts stay within the name.
    Require(name.starts_with(kBinaryTypePrefix) && name.ends_with(kBinaryTypeSuffix), entry, type);
    name.remove_prefix(kBinaryTypePrefix.size());
    name.remove_suffix(kBinaryTypeSuffix.size());
    return type.Named(name);
  }

  bool IsPolymorphic(const RecordType& declared) {
    // The scan over all registered types runs once for each declared type; emplace tells whether
    // the answer is already there.
    const auto [known, isNew] = polymorphic.emplace(&declared, false);
    if (isNew) {
      known->second = std::ranges::any_of(Global<Types>().All(), [&](const RecordType* type) {
        return type != &declared && type->DerivesFrom(declared);
      });
    }
    return known->second;
  }

  // Lives as long as the Reader, which is one call of ReadBinary, so types registered between
  // calls are taken into account.
  std::map<const RecordType*, bool> polymorphic;
};

}  // namespace

void ReadBinary(const Type& type, void* value, std::span<const std::uint8_t> bytes) {
  // The document is checked in full before the value is touched, so malformed bytes leave it
  // unchanged. It is a temporary that lasts to the end of this statement, which keeps the entries
  // alive for the whole read.
  Reader().Read(BinaryDocument(bytes).Root(), type, value);
}

}  // namespace engine
