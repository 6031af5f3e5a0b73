#pragma once

#include <string>
#include <string_view>

#include "platform/ascii.h"

namespace zantrix {

/// Prices for trying things out without a store, from the number that ends a product's id.
struct IAPTestPriceUtility {
  /// 0 for an id that ends in no number.
  static int IAPKeyToDollarPrice(std::string_view productId) {
    return platform::ParseNumber<int>(productId.substr(productId.find_last_not_of("0123456789") + 1)).value_or(0);
  }
  /// A dollar less, and the suffix: "5.99" for "total_6" and ".99".
  static std::string GetPrice(std::string_view productId, std::string_view suffix) {
    return std::to_string(IAPKeyToDollarPrice(productId) - 1).append(suffix);
  }
};

}  // namespace zantrix
