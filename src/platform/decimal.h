#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// An exact, unsigned decimal number that remembers its places: 4.99 is 499 with two.
struct Decimal {
  std::uint64_t digits = 0;
  int places = 0;

  /// Throws `std::invalid_argument` for anything but digits with at most one point.
  static Decimal FromText(std::string_view text);
  /// With a point whatever the locale, and with every place.
  std::string ToText() const;
  double ToDouble() const;

  Decimal operator*(Decimal other) const { return {digits * other.digits, places + other.places}; }
};

}  // namespace platform
