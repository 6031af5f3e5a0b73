#include "sdk/config/conversion.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/ascii.h"

namespace varnok {
namespace {

using engine::Json;
using Kind = engine::Type::Kind;

std::string_view Trimmed(const Json& text) { return platform::Trimmed(text.get_ref<const std::string&>()); }

/// A text must hold a number of the given sort.
template <class Sort>
std::optional<double> ToNumber(const Json& value) {
  if (value.is_string()) return platform::ParseTypedNumber<Sort>(Trimmed(value));
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return value.get<double>();
  return std::nullopt;
}

std::optional<bool> ToFlag(const Json& value) {
  if (!value.is_string()) {
    const auto number = ToNumber<double>(value);
    return number ? std::optional(*number != 0) : std::nullopt;
  }
  if (platform::EqualsIgnoringCase(Trimmed(value), "true")) return true;
  if (platform::EqualsIgnoringCase(Trimmed(value), "false")) return false;
  return std::nullopt;
}

void AssignInteger(const engine::IntegerType& type, void* field, const Json& value) {
  const auto number = ToNumber<std::int64_t>(value);
  if (!number) return;
  const double whole = std::nearbyint(*number);  // Ties go to even.
  if (whole >= static_cast<double>(type.min) && whole < static_cast<double>(type.max) + 1) {
    type.set(field, static_cast<std::int64_t>(whole));
  }
}

void AssignReal(const engine::RealType& type, void* field, const Json& value) {
  const double largest = type.isSingle ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
  const auto number = ToNumber<double>(value);
  if (number && std::abs(*number) <= largest) type.set(field, *number);
}

}  // namespace

std::optional<std::string> ConfigText(const Json& value) {
  if (value.is_structured()) return std::nullopt;
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.is_number_float() ? fmt::format("{}", value.get<double>()) : value.dump();
}

void AssignConverted(const engine::Type& type, void* field, const Json& value) {
  switch (type.kind) {
    case Kind::Bool:
      if (const auto flag = ToFlag(value)) type.assign(field, &*flag);
      break;
    case Kind::Integer:
      AssignInteger(type.As<engine::IntegerType>(), field, value);
      break;
    case Kind::Real:
      AssignReal(type.As<engine::RealType>(), field, value);
      break;
    case Kind::Text:
      if (const auto text = ConfigText(value)) type.As<engine::TextType>().set(field, *text);
      break;
    default:
      break;
  }
}

}  // namespace varnok
