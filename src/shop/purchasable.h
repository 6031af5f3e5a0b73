#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace zantrix {

/// An offer: what it costs, what it grants and when it is on sale. It knows nothing of how it is drawn.
class IPurchasable {
 public:
  virtual ~IPurchasable() = default;

  /// Starts buying.
  virtual void OnPurchase() {}
  /// The store reports that a product was paid for.
  virtual void OnReceived(std::string_view /*productId*/) {}
  virtual bool Available() const { return true; }
};

/// As a field: `purchasable: DailyPack` or `purchasable: {DailyPack: {where: home}}`.
using Offer = std::shared_ptr<IPurchasable>;
using Offers = std::vector<Offer>;

/// Shows an offer, of whose rules it knows nothing. `Adapter::Bind` fills it in.
class UIPurchasable : public Component {
 public:
  /// The offer that was bound last.
  Offer purchasable;

  FIELDS(UIPurchasable, (Component), purchasable)
};

}  // namespace zantrix
