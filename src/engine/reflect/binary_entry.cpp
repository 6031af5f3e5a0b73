/*
 * Takes the bytes of a binary form apart into a tree of entries, in one pass from front to back.
 * ReadEntry reads the kind and name, then hands nodes, arrays and references to their own methods,
 * which call it again for what they enclose. All of them consume the same span of remaining bytes,
 * so the order of the reads is the format itself. Objects and type names are numbered as they
 * appear, and later entries refer to those numbers. Each entry adds up the weight and height of
 * its contents, which limits what nested references can stand for.
 */
#include "engine/reflect/binary_entry.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/utf16.h"

namespace engine {
namespace {

using enum BinaryEntryType;

[[noreturn]] void Fail(std::string_view why) { throw DataError(fmt::format("binary form: {}", why)); }

bool IsNamed(BinaryEntryType kind) {
  // In these two ranges the named kinds have the odd values, such as 1 and 9. EndOfNode (5) and
  // EndOfArray (7) are odd too but lie between the ranges, and the last named kind is even (50),
  // so it is compared by itself.
  const bool paired = kind <= UnnamedStartOfStructNode || (kind >= NamedInternalReference && kind <= UnnamedNull);
  return (paired && static_cast<int>(kind) % 2 == 1) || kind == NamedExternalReferenceByString;
}

/// Of the kinds that are followed by a fixed number of bytes.
std::size_t PayloadSize(BinaryEntryType kind) {
  switch (kind) {
    case UnnamedNull:
      return 0;
    case UnnamedSByte:
    case UnnamedByte:
    case UnnamedBoolean:
      return 1;
    case UnnamedShort:
    case UnnamedUShort:
    case UnnamedChar:
      return 2;
    case UnnamedInt:
    case UnnamedUInt:
    case UnnamedFloat:
    case UnnamedExternalReferenceByIndex:
      return 4;
    case UnnamedLong:
    case UnnamedULong:
    case UnnamedDouble:
      return 8;
    case UnnamedDecimal:
    case UnnamedGuid:
    case UnnamedExternalReferenceByGuid:
      return 16;
    default:
      Fail(fmt::format("entry kind {} cannot begin a value", static_cast<int>(kind)));
  }
}

void Enclose(BinaryEntry& outer, const BinaryEntry& inner) {
  outer.weight += inner.weight;
  outer.height = std::max(outer.height, inner.height + 1);
}

}  // namespace

BinaryDocument::BinaryDocument(std::span<const std::uint8_t> bytes) : rest(bytes) {
  ReadEntry(1);
  // The end mark may be absent: Accept skips it when it is there, and only bytes after it are
  // refused.
  Accept(EndOfStream);
  if (!rest.empty()) Fail("bytes follow the value");
}

const BinaryEntry& BinaryDocument::ReadEntry(int depth) {
  // Depth is counted on the way down, so it stops the recursion itself. The height checked below
  // also includes what references lead to.
  if (depth > kMaxDepth) Fail("nested too deeply");
  if (entries.size() >= kMaxWeight) Fail("too large");
  // The deque keeps this reference and the pointers in children valid while the nested calls add
  // more entries.
  BinaryEntry& entry = entries.emplace_back();
  entry.kind = Read<BinaryEntryType>();
  if (IsNamed(entry.kind)) {
    // From here on only the unnamed twin is seen, so the switch needs one case for both.
    entry.kind = static_cast<BinaryEntryType>(static_cast<int>(entry.kind) + 1);
    entry.name = ReadText();
  }
  switch (entry.kind) {
    case UnnamedStartOfReferenceNode:
    case UnnamedStartOfStructNode:
      ReadNode(entry, depth);
      break;
    case StartOfArray:
      ReadArray(entry, depth);
      break;
    case PrimitiveArray:
      ReadPrimitiveArray(entry);
      break;
    case UnnamedInternalReference:
      ReadReference(entry);
      break;
    case UnnamedString:
    case UnnamedExternalReferenceByString:
      entry.text = ReadText();
      // A long text counts as the number of entries that would fill the same memory.
      entry.weight += entry.text.size() / sizeof(BinaryEntry);
      break;
    default:
      entry.payload = Take(PayloadSize(entry.kind));
  }
  if (entry.height > kMaxDepth) Fail("nested too deeply");
  // Were each object to hold two references to the one before, the weight would run 1, 5, 13, 29
  // and pass the limit after 15 steps, though the bytes stay few.
  if (entry.weight > kMaxWeight) Fail("too large");
  return entry;
}

void BinaryDocument::ReadNode(BinaryEntry& node, int depth) {
  node.typeName = ReadTypeName();
  const bool isObject = node.kind == UnnamedStartOfReferenceNode;
  const std::size_t id = objects.size();
  if (isObject) {
    // Ids follow the order in which objects begin, so each must equal the number of objects begun
    // before it.
    if (Read<std::uint32_t>() != id) Fail("a reference id is out of turn");
    objects.push_back(nullptr);
  }
  while (!Accept(EndOfNode)) Enclose(node, *node.children.emplace_back(&ReadEntry(depth + 1)));
  // Nested objects have added their own slots by now, so this one is found by its id and not as
  // the last.
  if (isObject) objects[id] = &node;
}

void BinaryDocument::ReadArray(BinaryEntry& array, int depth) {
  // An element takes at least one byte, so a count above the bytes left is refused at once.
  const std::size_t count = CheckedCount(Read<std::int64_t>(), 1);
  while (array.children.size() < count) Enclose(array, *array.children.emplace_back(&ReadEntry(depth + 1)));
  // A mark that comes too early has already failed in ReadEntry, since it cannot begin a value.
  if (!Accept(EndOfArray)) Fail("an array is longer than its count");
}

void BinaryDocument::ReadPrimitiveArray(BinaryEntry& array) {
  constexpr int kWidestElement = 16;
  const auto count = Read<std::int32_t>();
  const auto elementSize = Read<std::int32_t>();
  if (elementSize < 1 || elementSize > kWidestElement) Fail("an element size is impossible");
  array.elementSize = elementSize;
  // The checked count times the size is at most the bytes left, so the product cannot overflow.
  array.payload = Take(CheckedCount(count, elementSize) * elementSize);
  array.weight += count;
}

void BinaryDocument::ReadReference(BinaryEntry& reference) {
  const auto id = Read<std::uint32_t>();
  if (id >= objects.size()) Fail("a reference leads nowhere");
  if (!objects[id]) Fail("an object contains itself");
  reference.target = objects[id];
  // A reference weighs one more than its target and is one level higher.
  Enclose(reference, *reference.target);
}

std::string_view BinaryDocument::ReadTypeName() {
  if (Accept(UnnamedNull)) return {};
  if (Accept(TypeName)) {
    if (Read<std::uint32_t>() != typeNames.size()) Fail("a type id is out of turn");
    // The view stays valid as names are added, because a deque does not move its elements.
    return typeNames.emplace_back(ReadText());
  }
  if (!Accept(TypeID)) Fail("a node lacks its type entry");
  const auto id = Read<std::uint32_t>();
  if (id >= typeNames.size()) Fail("a type id was never given a name");
  return typeNames[id];
}

std::string BinaryDocument::ReadText() {
  const auto wide = Read<std::uint8_t>();
  if (wide > 1) Fail("a text has an unknown character size");
  // The count is in characters: 3 wide ones need 6 bytes. It is checked before the string is
  // allocated.
  std::u16string units(CheckedCount(Read<std::int32_t>(), wide + 1), 0);
  for (char16_t& unit : units) unit = wide ? Read<char16_t>() : Read<std::uint8_t>();
  return FromUtf16(units);
}

std::size_t BinaryDocument::CheckedCount(std::int64_t count, std::size_t bytesEach) const {
  // Dividing avoids an overflow: with 10 bytes left and 4 for each, 2 pass and 3 fail.
  if (count < 0 || static_cast<std::uint64_t>(count) > rest.size() / bytesEach) Fail("a count exceeds the bytes left");
  return count;
}

bool BinaryDocument::Accept(BinaryEntryType kind) {
  // On a mismatch, or with no bytes left, nothing is consumed, so callers can try one kind after
  // another.
  if (rest.empty() || rest.front() != static_cast<std::uint8_t>(kind)) return false;
  Take(1);
  return true;
}

std::span<const std::uint8_t> BinaryDocument::Take(std::size_t count) {
  if (count > rest.size()) Fail("the bytes end early");
  const auto taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

template <class Number>
Number BinaryDocument::Read() {
  Number number;
  // The bytes may lie at any alignment, so the number is copied out rather than read through a
  // cast pointer.
  std::memcpy(&number, Take(sizeof number).data(), sizeof number);
  return number;
}

}  // namespace engine
