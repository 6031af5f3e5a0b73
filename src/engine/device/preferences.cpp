/*
 * Stores typed values in the preferences table of the shared data file and reads them back. Flags
 * go through the integer methods, integers are widened to 64 bits and floats to doubles, so the
 * table holds 64-bit integers, doubles, texts and byte arrays. Nothing is cached here: each call
 * goes to the store.
 */
#include "engine/device/preferences.h"

#include <utility>

#include "engine/device/saved_data.h"

namespace engine {
namespace {

platform::Store::Space File() { return SavedData::Preferences(); }

}  // namespace

bool Preferences::Has(std::string_view key) { return File().Has(key); }
void Preferences::Delete(std::string_view key) { File().Delete(key); }
bool Preferences::LostSome() { return File().LostSome(); }

int Preferences::GetInt(std::string_view key, int fallback) { return FindInt(key).value_or(fallback); }
std::optional<int> Preferences::FindInt(std::string_view key) {
  const auto number = File().Get<std::int64_t>(key);
  // A stored 3000000000 does not fit an int and comes back empty, so GetInt gives its fallback
  // rather than a cut-off number.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}
void Preferences::SetInt(std::string_view key, int value) { File().Set(key, std::int64_t{value}); }

bool Preferences::GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }
void Preferences::SetBool(std::string_view key, bool value) { SetInt(key, value); }

float Preferences::GetFloat(std::string_view key, float fallback) {
  // Widening a float to double loses nothing, so SetFloat's value comes back exactly.
  return static_cast<float>(File().Get<double>(key).value_or(fallback));
}
void Preferences::SetFloat(std::string_view key, float value) { File().Set(key, double{value}); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return File().Get<std::string>(key).value_or(std::string(fallback));
}
void Preferences::SetString(std::string_view key, std::string_view value) { File().Set(key, std::string(value)); }

std::optional<Preferences::Bytes> Preferences::GetBytes(std::string_view key) { return File().Get<Bytes>(key); }
void Preferences::SetBytes(std::string_view key, Bytes value) { File().Set(key, std::move(value)); }

}  // namespace engine
