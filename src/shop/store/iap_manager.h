#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "platform/vendors/purchasing.h"

namespace zantrix {

class IPurchasable;

/// The one owner of the device's store: it starts purchases, delivers what was paid for and tells the game's server.
class IAPManager : public SingletonDontDestroy<IAPManager>, public platform::IStoreListener {
 public:
  static inline Event<> onInitPurchaserSuccessEvent;
  /// These two carry a product's id.
  static inline Event<std::string_view> onBuyFailedEvent;
  static inline Event<std::string_view> OnRestoreNonConsumable;

  static bool IsInitialized();
  /// The store's price text; empty while it has none.
  static std::string GetProductPrice(std::string_view id);
  static bool CheckRestoreNonConsumable(std::string_view id);

  /// Once the player has paid, a copy of `offer` gets `OnReceived`, perhaps only in a later run. The copy is made from
  /// the offer's listed fields, so its class must be registered and those fields must be all that it needs.
  static void BuyProductID(std::string_view productId, const IPurchasable& offer, std::string_view where);

  /// Logs the revenue of a purchase that the server has confirmed.
  static void LogIapToServer(std::string_view productId, std::string_view where);
  /// The game's share of a price.
  static std::string GetAppsflyerRevenue(platform::Decimal price);

  void OnInitialized() override;
  void OnInitializeFailed(std::string_view reason, std::string_view message) override;
  void ProcessPurchase(const platform::Transaction& transaction) override;
  void OnPurchaseFailed(std::string_view productId, std::string_view orderId, std::string_view reason) override;

 private:
  void OnStart() override { InitProduct(); }

  void InitProduct();

  bool needRestore = false;

  FIELDS(IAPManager, (Component), needRestore)
};

}  // namespace zantrix
