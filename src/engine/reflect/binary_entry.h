#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

static_assert(std::endian::native == std::endian::little, "the binary form copies numbers as they lie in memory");

/// The byte that begins an entry of the binary form. Each `Named` kind is one less than its `Unnamed` twin.
enum class BinaryEntryType : std::uint8_t {
  Invalid,
  NamedStartOfReferenceNode,
  UnnamedStartOfReferenceNode,
  NamedStartOfStructNode,
  UnnamedStartOfStructNode,
  EndOfNode,
  StartOfArray,
  EndOfArray,
  PrimitiveArray,
  NamedInternalReference,
  UnnamedInternalReference,
  NamedExternalReferenceByIndex,
  UnnamedExternalReferenceByIndex,
  NamedExternalReferenceByGuid,
  UnnamedExternalReferenceByGuid,
  NamedSByte,
  UnnamedSByte,
  NamedByte,
  UnnamedByte,
  NamedShort,
  UnnamedShort,
  NamedUShort,
  UnnamedUShort,
  NamedInt,
  UnnamedInt,
  NamedUInt,
  UnnamedUInt,
  NamedLong,
  UnnamedLong,
  NamedULong,
  UnnamedULong,
  NamedFloat,
  UnnamedFloat,
  NamedDouble,
  UnnamedDouble,
  NamedDecimal,
  UnnamedDecimal,
  NamedChar,
  UnnamedChar,
  NamedString,
  UnnamedString,
  NamedGuid,
  UnnamedGuid,
  NamedBoolean,
  UnnamedBoolean,
  NamedNull,
  UnnamedNull,
  TypeName,
  TypeID,
  EndOfStream,
  NamedExternalReferenceByString,
  UnnamedExternalReferenceByString,
};

inline constexpr std::string_view kBinaryTypePrefix = "Zantrix.";
inline constexpr std::string_view kBinaryTypeSuffix = ", Zantrix";
inline constexpr std::string_view kBinaryKeyName = "$k";
inline constexpr std::string_view kBinaryValueName = "$v";

/// One entry with all that it encloses.
struct BinaryEntry {
  /// Always the unnamed form.
  BinaryEntryType kind = BinaryEntryType::Invalid;
  std::string name;
  /// Of a node; empty when it gives none.
  std::string_view typeName;
  std::string text;
  /// The bytes of a number, or of the elements of a primitive array.
  std::span<const std::uint8_t> payload;
  std::size_t elementSize = 0;
  std::vector<const BinaryEntry*> children;
  /// The node that an internal reference stands for.
  const BinaryEntry* target = nullptr;
  /// How much there is here and how deep it goes, with every reference counted as its target.
  std::size_t weight = 1;
  int height = 1;
};

/// A binary form taken apart and checked, without regard to what it means. It refers to the bytes that it was given.
class BinaryDocument {
 public:
  static constexpr int kMaxDepth = 48;
  /// A few references could otherwise stand for gigabytes.
  static constexpr std::size_t kMaxWeight = 100'000;

  /// Throws `DataError` unless the bytes are exactly one well-formed value.
  explicit BinaryDocument(std::span<const std::uint8_t> bytes);

  const BinaryEntry& Root() const { return entries.front(); }

 private:
  const BinaryEntry& ReadEntry(int depth);
  void ReadNode(BinaryEntry& node, int depth);
  void ReadArray(BinaryEntry& array, int depth);
  void ReadPrimitiveArray(BinaryEntry& array);
  void ReadReference(BinaryEntry& reference);
  std::string_view ReadTypeName();
  std::string ReadText();
  std::size_t CheckedCount(std::int64_t count, std::size_t bytesEach) const;
  bool Accept(BinaryEntryType kind);
  std::span<const std::uint8_t> Take(std::size_t count);
  template <class Number>
  Number Read();

  std::span<const std::uint8_t> rest;
  std::deque<BinaryEntry> entries;
  std::deque<std::string> typeNames;
  /// By reference id; null until the node has ended, which is what rules out cycles.
  std::vector<const BinaryEntry*> objects;
};

}  // namespace engine
