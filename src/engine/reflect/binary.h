#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type_of.h"

namespace engine {

// The binary form of any type with a field list, as stored in preferences and sent by the game server.
// docs/binary-form.md lays it out.
//
// A record behind a pointer, or at the top, is written as an object; one held by value as a value record. Reading
// skips unknown members and leaves alone a field that has no entry. The bytes may come from anywhere: whatever is
// malformed, too deep, too large or of the wrong kind throws `DataError`, possibly with the value half read.

using Bytes = std::vector<std::uint8_t>;

Bytes WriteBinary(const Type& type, const void* value);
void ReadBinary(const Type& type, void* value, std::span<const std::uint8_t> bytes);

/// "Zantrix.AdTile.Saved, Zantrix".
std::string BinaryTypeName(const Type& type);
std::string BinaryTypeName(const std::type_info& record);

template <class T>
Bytes ToBinary(const T& value) {
  return WriteBinary(TypeOf<T>(), &value);
}

template <class T>
T FromBinary(std::span<const std::uint8_t> bytes) {
  T value{};
  ReadBinary(TypeOf<T>(), &value, bytes);
  return value;
}

}  // namespace engine
