/*
 * Works on values known only by a void pointer and a `Type` that describes them. Records answer
 * questions about fields and bases by walking their base lists recursively, moving the pointer to
 * the matching part at each step. Pointer types find the class of an object from their declared
 * class or from `Global<Types>()`, then use the record functions to create and adopt it.
 * `CopyValue` joins these together, choosing by kind and calling itself for the parts. Numbers,
 * names and classes that do not fit end in a `DataError`.
 */
#include "engine/reflect/type.h"

#include <algorithm>

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/global.h"
#include "engine/reflect/types.h"

namespace engine {

TextType detail::Describe(std::type_identity<std::string>) {
  return {Whole<std::string>(Kind::Text), [](const void* value) { return Cast<std::string>(value); },
          [](void* value, std::string_view text) { Cast<std::string>(value) = text; }};
}

// Both bounds are allowed: a `uint8_t` takes 0 and 255, and 256 throws. `set` is a bare cast, so
// the test has to come first.
void IntegerType::SetChecked(void* value, std::int64_t number) const {
  if (number < min || number > max) throw DataError(fmt::format("{} is outside {} to {}", number, min, max));
  set(value, number);
}

std::optional<std::int64_t> EnumType::Find(std::string_view name) const {
  const auto found = std::ranges::find(values, name, &Value::name);
  return found == values.end() ? std::nullopt : std::optional(found->number);
}

std::string_view EnumType::NameOf(std::int64_t number) const {
  const auto found = std::ranges::find(values, number, &Value::number);
  return found == values.end() ? std::string_view() : found->name;
}

const RecordType& PointerType::Declared() const { return declared().As<RecordType>(); }

// The declared class is tried first, so it need not be registered. Only a derived class has to be
// found in the registry.
const RecordType& PointerType::Actual(const Target& target) const {
  if (*target.id == *Declared().id) return Declared();
  if (const RecordType* type = Global<Types>().Find(*target.id)) return *type;
  throw DataError(TypeName(*target.id) + " is not a registered type");
}

const RecordType& PointerType::Named(std::string_view name) const {
  if (name == Declared().name) return Declared();
  const RecordType* type = Global<Types>().Find(name);
  if (!type) throw DataError(fmt::format("unknown type \"{}\"", name));
  if (!type->DerivesFrom(Declared())) throw DataError(fmt::format("{} is not a kind of {}", name, Declared().name));
  return *type;
}

// Both tests come before `create`, so a refusal leaves no object behind and `Upcast` cannot return
// null. `adopt` needs the address of the declared part, which may differ from that of the whole
// object; the caller gets the whole one, to fill in through `actual`.
void* PointerType::Emplace(void* pointer, const RecordType& actual) const {
  if (!actual.create || !actual.DerivesFrom(Declared())) {
    throw DataError(fmt::format("{} cannot be made as a {}", actual.name, Declared().name));
  }
  void* object = actual.create();
  adopt(pointer, actual.Upcast(object, Declared()));
  return object;
}

void RecordType::ForEachField(void* record, const FieldVisitor& visit) const {
  for (const Base& base : bases) base.type().As<RecordType>().ForEachField(base.in(record), visit);
  for (const Field& field : fields) visit(field.name, field.type(), field.in(record));
}

// A record's own fields come first, so they hide a base's field of the same name. The bases then
// follow depth first, in listed order.
std::optional<RecordType::Member> RecordType::FindField(void* record, std::string_view fieldName) const {
  const auto field = std::ranges::find(fields, fieldName, &Field::name);
  if (field != fields.end()) return Member{&field->type(), field->in(record)};
  for (const Base& base : bases) {
    if (auto member = base.type().As<RecordType>().FindField(base.in(record), fieldName)) return member;
  }
  return std::nullopt;
}

// Comparing addresses is enough because `TypeOf` keeps a single description for each type.
bool RecordType::DerivesFrom(const RecordType& base) const {
  return this == &base ||
         std::ranges::any_of(bases, [&](const Base& own) { return own.type().As<RecordType>().DerivesFrom(base); });
}

// Each step goes through `own.in`, since a base may lie at an offset within the record. Null from
// one base means that the next is tried.
void* RecordType::Upcast(void* record, const RecordType& base) const {
  if (this == &base) return record;
  for (const Base& own : bases) {
    if (void* part = own.type().As<RecordType>().Upcast(own.in(record), base)) return part;
  }
  return nullptr;
}

std::string FullTypeName(const std::type_info& id) { return boost::core::demangle(id.name()); }

// Each pass removes one "::", so the loop ends. "engine::AdTile::Saved" first loses "engine::",
// then its capital A turns the next "::" into a dot: "AdTile.Saved".
std::string TypeName(const std::type_info& id) {
  std::string name = FullTypeName(id);
  // Namespaces begin in lower case, or with the bracket of "(anonymous namespace)"; classes with a capital.
  for (std::size_t scope; (scope = name.find("::")) != std::string::npos;) {
    // Finds where the current part begins, so template arguments are shortened too:
    // "Ref<engine::Object>" becomes "Ref<Object>".
    const std::size_t delimiter = name.find_last_of(".<,", scope);
    const std::size_t start = name.find_first_not_of(' ', delimiter == std::string::npos ? 0 : delimiter + 1);
    if (name[start] >= 'A' && name[start] <= 'Z') {
      name.replace(scope, 2, ".");
    } else {
      name.erase(start, scope + 2 - start);
    }
  }
  return name;
}

void CopyValue(const Type& type, void* to, const void* from, const std::function<Object*(Object*)>& remap) {
  // A glm vector has `assign` and stops here; a `std::array` has none and goes on to the Tuple
  // case.
  if (type.assign) return type.assign(to, from);

  // The accessors serve reading and writing alike; nothing is written through `source`.
  void* source = const_cast<void*>(from);
  switch (type.kind) {
    case Type::Kind::Tuple: {
      const auto& tuple = type.As<TupleType>();
      for (std::size_t i = 0; i < tuple.size; ++i)
        CopyValue(tuple.element(), tuple.at(to, i), tuple.at(source, i), remap);
      return;
    }
    case Type::Kind::List: {
      const auto& list = type.As<ListType>();
      // The old elements go before the source is read, so `to` and `from` must not be the same
      // list.
      list.clear(to);
      for (std::size_t i = 0; i < list.size(from); ++i)
        CopyValue(list.element(), list.append(to), list.at(source, i), remap);
      return;
    }
    case Type::Kind::Map: {
      const auto& map = type.As<MapType>();
      map.clear(to);
      return map.forEach(from, [&](const void* key, const void* value) {
        // The key is copied into a temporary that `insert` provides, because a key already in the
        // map cannot be changed. The value is then written in place.
        CopyValue(map.value(), map.insert(to, [&](void* copy) { CopyValue(map.key(), copy, key, remap); }), value,
                  remap);
      });
    }
    case Type::Kind::Optional: {
      const auto& optional = type.As<OptionalType>();
      const void* value = optional.get(from);
      return value ? CopyValue(optional.value(), optional.emplace(to), value, remap) : optional.reset(to);
    }
    case Type::Kind::Pointer: {
      const auto& pointer = type.As<PointerType>();
      const PointerType::Target target = pointer.get(from);
      if (!target.object) return pointer.adopt(to, nullptr);
      // The copy is made in the object's actual class, so the fields of a derived class are kept.
      // `target.object` and the result of `Emplace` are both whole objects, as `actual` requires.
      const RecordType& actual = pointer.Actual(target);
      return CopyValue(actual, pointer.Emplace(to, actual), target.object, remap);
    }
    case Type::Kind::Reference: {
      const auto& reference = type.As<ReferenceType>();
      // The result of `set` is dropped: if `remap` returns an object of another class, the copied
      // ref is simply empty.
      reference.set(to, remap ? remap(reference.get(from)) : reference.get(from));
      return;
    }
    // The cast assumes a record, so a kind without a case above must come with `assign`.
    default: {
      const auto& record = type.As<RecordType>();
      for (const auto& base : record.bases) CopyValue(base.type(), base.in(to), base.in(source), remap);
      for (const auto& field : record.fields) CopyValue(field.type(), field.in(to), field.in(source), remap);
    }
  }
}

}  // namespace engine
