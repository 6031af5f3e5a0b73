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
  static void Drop(std::string_view id);

  bool Granted() const { return !offer; }

  Offer offer;
  std::string where;
  /// The purchase was begun while a session with the game server was active. The server is owed a report of it then,
  /// even when the payment arrives in a later run whose session is not up yet.
  bool online = false;

  FIELDS(Order, (), offer, where, online)
};

/// A purchase that the game server is still to be told of. The reports are kept in the file of the player's record, so
/// that a grant and the report that it owes are saved as one, and each is made by whichever run first can.
struct OwedReport {
  /// Adds one behind those owed.
  static void Owe(OwedReport report);
  static bool Any();
  /// Takes the oldest off the disk, as it is about to be made: a report is made once, or not at all if the run ends in
  /// that instant.
  static std::optional<OwedReport> Take();

  std::string productId;
  std::string receipt;
  std::string where;

  FIELDS(OwedReport, (), productId, receipt, where)
};

}  // namespace zantrix
