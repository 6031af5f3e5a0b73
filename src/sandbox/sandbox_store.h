#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/prelude.h"
#include "platform/vendors/purchasing.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zantrix {

/// What the sandbox store charges, as a real one would be told in its console.
struct PriceList {
  static constexpr auto kPath = "SandboxStore";

  struct Entry {
    std::string title;
    platform::Decimal price;
    Sprite picture;

    FIELDS(Entry, (), title, price, picture)
  };

  std::string currency;
  std::string symbol;
  std::map<std::string, Entry> products;

  FIELDS(PriceList, (), currency, symbol, products)
};

/// The store's own screen: a product, its price, Buy and Cancel.
class PurchaseSheet : public Component {
 public:
  /// Answers whether the player chose to buy.
  static void Ask(const PriceList::Entry& entry, std::string priceText, Handler<bool> onAnswer);

 private:
  Ref<Image> picture;
  Ref<Text> title;
  Ref<Text> price;
  Ref<Button> buy;
  Ref<Button> cancel;

  FIELDS(PurchaseSheet, (Component), picture, title, price, buy, cancel)
};

/// A store that charges nothing. Like a real one, it keeps a payment until the game finishes it, across restarts.
/// The setting `sandbox.store` makes it fail.
class SandboxStore : public Object, public platform::IPurchasing {
 public:
  SandboxStore();

  static std::vector<platform::Transaction> Unfinished();

  /// Loses the game's word that a transaction is finished, so that it is delivered again at the next start.
  bool forgetsFinishing = false;
  int charges = 0;

  void Initialize(const std::vector<platform::ProductDefinition>& definitions,
                  platform::IStoreListener& newListener) override;
  const platform::Product* Find(std::string_view productId) const override;
  void Purchase(std::string_view productId, std::string_view orderId) override;
  void Finish(std::string_view transactionId) override;

 private:
  void Charge(const std::string& productId, const std::string& orderId);
  void Deliver(const platform::Transaction& transaction);
  void Refuse(const std::string& productId, const std::string& orderId, std::string reason);

  Ref<platform::IStoreListener> listener;
  std::map<std::string, platform::Product, std::less<>> products;
  bool sheetOpen = false;
};

}  // namespace zantrix
