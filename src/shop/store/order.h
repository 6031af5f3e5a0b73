#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shop/purchasable.h"

namespace zantrix {

/// What a started purchase is for. It is kept on disk, since the store may answer in a later run, and since the product
/// alone does not tell: the three power-ups share theirs. It shares a file with the player's record, so that a grant
/// and its mark can be saved as one.
struct Order {
  /// Returns the new order's id.
  static std::string Place(const IPurchasable& offer, std::string_view where);
  static std::optional<Order> Find(std::string_view id);
  /// Leaves a mark in place of the offer, by which a transaction that is delivered again is known.
  static void MarkGranted(std::string_view id);
  /// Remembers that the server has been told, or that it will not be, so that a run killed after the report does not
  /// tell it again.
  static void MarkReported(std::string_view id);
  static void Drop(std::string_view id);

  bool Granted() const { return !offer; }

  Offer offer;
  std::string where;
  bool reported = false;

  FIELDS(Order, (), offer, where, reported)
};

}  // namespace zantrix
