#include "engine/reflect/scalar_text.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "platform/ascii.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw DataError(fmt::format("\"{}\" is not {}", text, expected));
}

bool ParseFlag(std::string_view text) {
  if (text == "true" || text == "True") return true;
  if (text != "false" && text != "False") Refuse(text, "true or false");
  return false;
}

std::int64_t ParseEnum(const EnumType& type, std::string_view text) {
  if (const auto named = type.Find(text)) return *named;
  if (const auto number = platform::ParseNumber<std::int64_t>(text)) return *number;
  std::string names;
  for (const EnumType::Value& value : type.values) names += fmt::format("{}{}", names.empty() ? "" : ", ", value.name);
  Refuse(text, fmt::format("a {} ({})", TypeName(*type.id), names));
}

}  // namespace

void ReadScalar(const Type& type, void* value, std::string_view text) {
  switch (type.kind) {
    case Type::Kind::Bool:
      *static_cast<bool*>(value) = ParseFlag(text);
      return;
    case Type::Kind::Integer: {
      const auto number = platform::ParseNumber<std::int64_t>(text);
      if (!number) Refuse(text, "a whole number");
      return type.As<IntegerType>().SetChecked(value, *number);
    }
    case Type::Kind::Real: {
      const auto& real = type.As<RealType>();
      const double largest = real.isSingle ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
      const auto number = platform::ParseNumber<double>(text);
      if (!number || !(std::abs(*number) <= largest)) Refuse(text, "a number");
      return real.set(value, *number);
    }
    case Type::Kind::Enum:
      return type.As<EnumType>().SetChecked(value, ParseEnum(type.As<EnumType>(), text));
    case Type::Kind::Text:
      return type.As<TextType>().set(value, text);
    default:
      Refuse(text, "enough for a " + TypeName(*type.id));
  }
}

}  // namespace engine
