#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/decimal.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// A product as the store knows it.
struct Product {
  std::string id;
  bool availableToPurchase = false;
  Decimal localizedPrice;
  std::string localizedPriceText;
  std::string isoCurrencyCode;
  /// Of the latest purchase; empty when there was none.
  std::string transactionId;
  std::string receipt;
};

/// A payment that the player has made.
struct Transaction {
  std::string id;
  std::string productId;
  /// What the game passed to `IPurchasing::Purchase`.
  std::string orderId;
  std::string receipt;
  /// When the player paid, in milliseconds since 1970 UTC; 0 when the store does not say.
  std::int64_t paidAt = 0;
};

/// Hears the store's answers, on the main thread and never inside the call that asked.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized() = 0;
  /// `message` may be empty.
  virtual void OnInitializeFailed(std::string_view reason, std::string_view message) = 0;
  /// Comes again at every start until the transaction is finished.
  virtual void ProcessPurchase(const Transaction& transaction) = 0;
  virtual void OnPurchaseFailed(std::string_view productId, std::string_view orderId, std::string_view reason) = 0;
};

/// The device's app store.
class IPurchasing {
 public:
  virtual ~IPurchasing() = default;

  virtual void Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener) = 0;
  /// Null for a product that `Initialize` did not name.
  virtual const Product* Find(std::string_view productId) const = 0;
  /// The store's own screen takes over. `orderId` comes back with the answer.
  virtual void Purchase(std::string_view productId, std::string_view orderId) = 0;
  /// Says that the goods were delivered.
  virtual void Finish(std::string_view transactionId) = 0;
};

}  // namespace platform
