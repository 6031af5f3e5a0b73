#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// Compares in the same way in every locale.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  return std::ranges::equal(a, b, {}, upper, upper);
}

/// Without the white space at either end.
inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Empty, or white space only.
inline bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

/// None unless the whole text is a number that the type can hold.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The same for what a person wrote, which may have white space around it and a plus sign.
template <class Number>
std::optional<Number> ParseTypedNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<Number>(text);
}

}  // namespace platform
