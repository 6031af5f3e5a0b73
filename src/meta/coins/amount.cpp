/*
 * Turns whole amounts into display text, with the sign kept apart so that neither commas nor
 * padding count it, and adds them without wrapping.
 */
#include "meta/coins/amount.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace zantrix {
namespace {

constexpr int kGroupDigits = 3;
constexpr std::uint8_t kDefaultDecimals = 2;

std::string Grouped(std::string digits) {
  // Works from the right so that the positions still to come stay valid: 1234567 becomes 1234,567
  // and then 1,234,567.
  for (int at = static_cast<int>(digits.size()) - kGroupDigits; at > 0; at -= kGroupDigits) digits.insert(at, ",");
  return digits;
}

}  // namespace

std::string FormatAmount(int amount, std::string_view format) {
  const bool grouped = format.starts_with('N');
  if (!grouped && !format.starts_with('D')) throw std::invalid_argument(fmt::format("no number format {}", format));
  std::uint8_t precision = grouped ? kDefaultDecimals : 0;
  // Without digits to read, `precision` keeps its default, so "N" gives two decimals and "D" no
  // padding.
  std::from_chars(format.data() + 1, format.data() + format.size(), precision);

  const std::string_view sign = amount < 0 ? "-" : "";
  // Widened first, as the lowest `int` has no positive counterpart in `int`.
  const std::string digits = std::to_string(std::abs(std::int64_t{amount}));
  if (!grouped) return fmt::format("{}{:0>{}}", sign, digits, precision);
  return fmt::format("{}{}{}{}", sign, Grouped(digits), precision > 0 ? "." : "", std::string(precision, '0'));
}

int SaturatingSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace zantrix
