#pragma once

#include <string>

#include "meta/gifts/gift.h"
#include "shop/purchasable.h"

namespace zantrix {

/// An offer of gifts for one store product. On receipt it claims them, marks itself as bought, broadcasts
/// `IBuyPackSignal` and opens the reward popup.
class StorePack : public IPurchasable {
 public:
  void OnPurchase() override;
  void OnReceived(std::string_view productId) final;

  virtual std::string_view ProductId() const = 0;
  /// In the order in which they are claimed and shown.
  virtual Gifts Contents() const = 0;

  std::string where = "shop";

 protected:
  virtual void Grant();
  /// Writes the purchase into the player's record.
  virtual void MarkBought() {}
  /// For the resource logs.
  virtual std::string_view ItemId() const { return where; }

  FIELDS(StorePack, (IPurchasable), where)
};

}  // namespace zantrix
