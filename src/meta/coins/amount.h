#pragma once

#include <string>
#include <string_view>

namespace zantrix {

/// An amount as the player reads it. "N0" groups the digits ("1,500"), and "D5" pads them with zeros ("00042").
/// Throws `std::invalid_argument` for a format other than N or D with an optional number of digits.
std::string FormatAmount(int amount, std::string_view format = "N0");

/// A sum that stops at the ends of the range, so that a huge stock never turns into a debt.
int SaturatingSum(int a, int b);

}  // namespace zantrix
