#pragma once

#include <string_view>
#include <type_traits>

#include "engine/device/preferences.h"
#include "engine/reflect/binary.h"

namespace zantrix {

/// Sees a preference's value before and after a write.
template <class T>
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(const T& before, const T& after) = 0;
};

/// The typed door to the preferences. `Load` and `Save` take a bool, int, float or std::string; the serialized forms
/// take any type that can be a field.
template <class T>
class Resource {
  using Preferences = engine::Preferences;

 public:
  static T Load(std::string_view key, const T& defaultValue) {
    if constexpr (std::is_same_v<T, bool>) {
      return Preferences::GetBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
      return Preferences::GetInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
      return Preferences::GetFloat(key, defaultValue);
    } else {
      return Preferences::GetString(key, defaultValue);
    }
  }

  static void Save(std::string_view key, const T& value, ILogger<T>* logger = nullptr) {
    const T before = logger ? Load(key, T{}) : T{};
    if constexpr (std::is_same_v<T, bool>) {
      Preferences::SetBool(key, value);
    } else if constexpr (std::is_same_v<T, int>) {
      Preferences::SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Preferences::SetFloat(key, value);
    } else {
      Preferences::SetString(key, value);
    }
    if (logger) logger->Log(before, value);
  }

  /// Throws `DataError` when the stored bytes are not a `T`.
  static T LoadAndDeserialize(std::string_view key, T defaultValue) {
    if (const auto bytes = Preferences::GetBytes(key)) return engine::FromBinary<T>(*bytes);
    return defaultValue;
  }

  static void SaveAndSerialized(std::string_view key, const T& value, ILogger<T>* logger = nullptr) {
    const T before = logger ? LoadAndDeserialize(key, T{}) : T{};
    Preferences::SetBytes(key, engine::ToBinary(value));
    if (logger) logger->Log(before, value);
  }
};

}  // namespace zantrix
