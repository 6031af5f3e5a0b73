/*
 * Keeps a decimal as whole digits and a count of places, so that text goes in and out without
 * rounding; only the conversion to double can round.
 */
#include "platform/decimal.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

Decimal Decimal::FromText(std::string_view text) {
  Decimal value;
  std::string bare(text);
  if (const std::size_t point = bare.find('.'); point != std::string::npos) {
    bare.erase(point, 1);
    value.places = static_cast<int>(bare.size() - point);
  }
  const char* end = bare.data() + bare.size();
  const auto [stop, error] = std::from_chars(bare.data(), end, value.digits);
  if (error != std::errc() || stop != end) throw std::invalid_argument(fmt::format("'{}' is no decimal number", text));
  return value;
}

std::string Decimal::ToText() const {
  // At least one digit stays before the point: 5 with two places is padded to 005 and becomes
  // 0.05.
  std::string text = fmt::format("{:0{}}", digits, places + 1);
  if (places > 0) text.insert(text.size() - places, ".");
  return text;
}

double Decimal::ToDouble() const { return static_cast<double>(digits) / std::pow(10.0, places); }

}  // namespace platform
