#pragma once

#include <string>
#include <string_view>

#include "engine/core/fault.h"
#include "engine/reflect/json.h"

namespace varnok {

/// The JSON that the SDK stores and sends: compact, enums as numbers, and "$type" on a pointer to a derived class.
class JsonUtil {
 public:
  template <class T>
  static std::string ToJson(const T& value) {
    return engine::ToJsonText(value);
  }

  /// Throws `DataError` when the text does not fit. Null fits only a type that can be empty.
  template <class T>
  static T FromJson(std::string_view text) {
    using enum engine::Type::Kind;
    const engine::Type::Kind kind = engine::TypeOf<T>().kind;
    if (text == "null" && kind != Optional && kind != Pointer && kind != Json) throw engine::DataError("null value");
    return engine::FromJsonText<T>(text);
  }

  template <class T>
  static std::optional<T> TryFromJson(const std::optional<std::string>& text) {
    try {
      if (text) return std::optional<T>(std::in_place, FromJson<T>(*text));
    } catch (const engine::DataError&) {
    }
    return std::nullopt;
  }
};

}  // namespace varnok
