/*
 * Fills a value of a reflected type from a Document. ReadValue chooses a reader by the type's
 * kind, and the readers for compound kinds call it again for their parts. The context node travels
 * along unchanged, as the starting point for references written with "@". Lists and maps are
 * emptied first, whereas a record keeps the fields that the document leaves out.
 */
#include "engine/assets/value_reader.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/reflect/json.h"
#include "engine/reflect/scalar_text.h"

namespace engine {
namespace {

using Kind = Type::Kind;

/// Runs `read`, and says where a `DataError` from it arose.
template <class Read>
decltype(auto) At(const Document& where, Read read) {
  // Meant for calls that know no position, such as ReadScalar. Errors from a nested ReadValue
  // already carry file and line, and would get a second position here.
  try {
    return read();
  } catch (const DataError& error) {
    where.Fail(error.what());
  }
}

bool PointAt(const ReferenceType& type, void* ref, Node& node) {
  // The node itself is tried first, then its components in order; the first that the reference
  // accepts is taken.
  return type.set(ref, &node) ||
         std::ranges::any_of(node.Components(), [&](const auto& component) { return type.set(ref, component.get()); });
}

Node* FindNearest(Node& context, std::string_view path) {
  const std::size_t slash = path.find('/');
  // Searches ever wider, from the context up through its ancestors, so the closest match wins. An
  // empty path gives the context itself.
  for (Node* around = &context; around; around = around->Parent()) {
    if (path.empty() || around->Name() == path) return around;
    if (Node* below = around->Find(path)) return below;
    // A path may begin with the name of an ancestor: from inside Panel, "Panel/Title" finds the
    // Title below that same Panel.
    if (slash == std::string_view::npos || around->Name() != path.substr(0, slash)) continue;
    if (Node* below = around->Find(path.substr(slash + 1))) return below;
  }
  return nullptr;
}

void ReadReference(const Document& document, const ReferenceType& type, void* ref, Node* context) {
  const std::string& text = document.Text();
  // Cleared before anything else, so an empty text leaves a null reference.
  type.set(ref, nullptr);
  if (text.empty()) return;

  if (text == "@^") {
    for (Node* above = context; above; above = above->Parent()) {
      // The context node itself does not count as above, and ancestors without a fitting target
      // are passed over.
      if (above != context && PointAt(type, ref, *above)) return;
    }
    document.Fail(fmt::format("there is no {} above this node", TypeName(*type.target)));
  }
  const bool isNode = text.starts_with('@');
  Node* node = nullptr;
  // A text without "@" is a template address, and the reference then points into the shared
  // template, not into a copy.
  if (!isNode) node = Assets::LoadTemplate(text);
  // Without a context, an "@" name finds nothing and fails below.
  if (isNode && context) node = FindNearest(*context, std::string_view(text).substr(1));
  if (!node) document.Fail(fmt::format("there is no {} \"{}\"", isNode ? "node" : "template", text));
  if (!PointAt(type, ref, *node)) document.Fail(fmt::format("\"{}\" has no {}", text, TypeName(*type.target)));
}

void ReadRecord(const Document& document, const RecordType& type, void* record, Node* context) {
  for (const Document& entry : document.Entries()) {
    const auto field = type.FindField(record, entry.key);
    if (!field) entry.Fail(fmt::format("{} has no field \"{}\"", type.name, entry.key));
    ReadValue(entry, *field->type, field->value, context);
  }
}

void ReadPointer(const Document& document, const PointerType& type, void* pointer, Node* context) {
  if (document.IsNull()) return type.adopt(pointer, nullptr);
  const auto make = [&](const RecordType& actual) {
    return At(document, [&] { return type.Emplace(pointer, actual); });
  };
  const auto named = [&](std::string_view name) { return At(document, [&] { return &type.Named(name); }); };
  // A bare class name makes an object whose fields keep their initial values.
  if (document.IsScalar()) return static_cast<void>(make(*named(document.text)));

  // A lone key that begins with a capital names the class; otherwise these are the fields of the declared one.
  const std::vector<Document>& entries = document.Entries();
  // {Circle: {radius: 2}} makes a Circle and reads the inner map, while {radius: 2} makes the
  // declared class and reads the outer one. An empty map also makes the declared class.
  const bool namesClass = entries.size() == 1 && entries[0].key[0] >= 'A' && entries[0].key[0] <= 'Z';
  const RecordType& actual = namesClass ? *named(entries[0].key) : type.Declared();
  ReadRecord(namesClass ? entries[0] : document, actual, make(actual), context);
}

void ReadTuple(const Document& document, const TupleType& type, void* tuple, Node* context) {
  // A scalar is exempt from the count because it fills every element: 2 read into three numbers
  // gives 2, 2, 2. Null counts as no values.
  if (!document.IsScalar() && document.Items().size() != type.size) {
    document.Fail(fmt::format("expected {} values", type.size));
  }
  for (std::size_t i = 0; i < type.size; ++i) {
    ReadValue(document.IsScalar() ? document : document.children[i], type.element(), type.at(tuple, i), context);
  }
}

void ReadMap(const Document& document, const MapType& type, void* map, Node* context) {
  type.clear(map);
  for (const Document& entry : document.Entries()) {
    // The callback parses the key before there is a place for its value, and a bad key is reported
    // at its entry.
    void* value = type.insert(map, [&](void* key) { At(entry, [&] { ReadScalar(type.key(), key, entry.key); }); });
    ReadValue(entry, type.value(), value, context);
  }
}

}  // namespace

void ReadValue(const Document& document, const Type& type, void* value, Node* context) {
  switch (type.kind) {
    case Kind::Tuple:
      return ReadTuple(document, type.As<TupleType>(), value, context);
    case Kind::List: {
      const auto& list = type.As<ListType>();
      list.clear(value);
      // Each element is filled before the next is appended, so no pointer to an element is used
      // after the list has grown.
      for (const Document& item : document.Items()) ReadValue(item, list.element(), list.append(value), context);
      return;
    }
    case Kind::Map:
      return ReadMap(document, type.As<MapType>(), value, context);
    case Kind::Optional: {
      const auto& optional = type.As<OptionalType>();
      // Null empties the optional; anything else creates the inner value first and then reads into
      // it.
      if (document.IsNull()) return optional.reset(value);
      return ReadValue(document, optional.value(), optional.emplace(value), context);
    }
    case Kind::Pointer:
      return ReadPointer(document, type.As<PointerType>(), value, context);
    case Kind::Reference:
      return ReadReference(document, type.As<ReferenceType>(), value, context);
    case Kind::Record:
      return ReadRecord(document, type.As<RecordType>(), value, context);
    default: {
      const std::string& text = document.Text();
      At(document, [&] { type.kind == Kind::Json ? ReadJsonText(type, value, text) : ReadScalar(type, value, text); });
    }
  }
}

}  // namespace engine
