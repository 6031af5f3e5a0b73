#pragma once

#include <string>

#include "net/message.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

/// Reports a completed purchase.
struct CSBuyIAP : CSMessageWaitLoginSuccess {
  std::string_view GetEvent() const override { return "cs_buy_inapp"; }
  std::string productId;
  /// The store's receipt.
  std::string purchaseToken;
  /// A digest of the two above and the key that the server shares.
  std::string encryptedData;
  std::string where;

  FIELDS(CSBuyIAP, (CSMessageWaitLoginSuccess), productId, purchaseToken, encryptedData, where)
};

/// The server has verified a purchase.
struct SCBuySuccess : SCMessage {
  std::string_view GetEvent() const override { return "sc_buy_success"; }
  void OnData() override { IAPManager::LogIapToServer(productId, where); }
  std::string productId;
  std::string where;

  FIELDS(SCBuySuccess, (SCMessage), productId, where)
};

}  // namespace zantrix
