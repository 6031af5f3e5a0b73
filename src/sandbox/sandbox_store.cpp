#include "sandbox/sandbox_store.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/reflect/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/digest.h"
#include "sandbox/sandbox_support.h"

namespace platform {
BOOST_DESCRIBE_STRUCT(Transaction, (), (id, productId, orderId, receipt, paidAt))
}  // namespace platform

namespace zantrix {
namespace {

using platform::Transaction;

constexpr auto kUnfinishedKey = "sandbox_store_unfinished";

const PriceList& Prices() { return Assets::Data<PriceList>(PriceList::kPath); }

bool ToldTo(std::string_view behave) { return Settings::Text("sandbox.store") == behave; }

void Keep(const std::vector<Transaction>& unfinished) {
  Preferences::SetString(kUnfinishedKey, ToJsonText(unfinished));
}

platform::Product Describe(const std::string& id) {
  const auto entry = Prices().products.find(id);
  if (entry == Prices().products.end()) return {.id = id};
  return {.id = id,
          .availableToPurchase = true,
          .localizedPrice = entry->second.price,
          .localizedPriceText = Prices().symbol + entry->second.price.ToText(),
          .isoCurrencyCode = Prices().currency};
}

}  // namespace

void PurchaseSheet::Ask(const PriceList::Entry& entry, std::string priceText, Handler<bool> onAnswer) {
  PurchaseSheet& sheet = *Assets::Spawn("Sandbox/PurchaseSheet").Get<PurchaseSheet>();
  sheet.GetNode().MakePersistent();
  sheet.picture->SetSprite(entry.picture);
  sheet.title->SetText(entry.title);
  sheet.price->SetText(std::move(priceText));
  const auto answer = [&sheet, onAnswer](bool buys) {
    sheet.GetNode().DestroyNow();
    onAnswer(buys);
  };
  sheet.buy->onClick.Subscribe(sheet, [answer] { answer(true); });
  sheet.cancel->onClick.Subscribe(sheet, [answer] { answer(false); });
}

SandboxStore::SandboxStore() {
  if (ToldTo("ready") || ToldTo("unavailable") || ToldTo("declines")) return;
  throw DataError(fmt::format("the setting \"sandbox.store\" takes ready, unavailable or declines, not \"{}\"",
                              Settings::Text("sandbox.store")));
}

std::vector<Transaction> SandboxStore::Unfinished() {
  try {
    return FromJsonText<std::vector<Transaction>>(Preferences::GetString(kUnfinishedKey, "[]"));
  } catch (const DataError& error) {
    Log::Error("The test store's unfinished payments cannot be read ({}): they are dropped", error.what());
    Keep({});
    return {};
  }
}

void SandboxStore::Initialize(const std::vector<platform::ProductDefinition>& definitions,
                              platform::IStoreListener& newListener) {
  listener = newListener;
  for (const auto& definition : definitions) products[definition.id] = Describe(definition.id);
  AnswerLater({listener, [this] {
                 if (ToldTo("unavailable")) {
                   return listener->OnInitializeFailed("PurchasingUnavailable", "The sandbox was told to fail.");
                 }
                 listener->OnInitialized();
                 for (const Transaction& transaction : Unfinished()) Deliver(transaction);
               }});
}

const platform::Product* SandboxStore::Find(std::string_view productId) const {
  const auto product = products.find(productId);
  return product == products.end() ? nullptr : &product->second;
}

void SandboxStore::Purchase(std::string_view productId, std::string_view orderId) {
  const std::string id(productId);
  const std::string order(orderId);
  if (std::exchange(sheetOpen, true)) return Refuse(id, order, "ExistingPurchasePending");
  PurchaseSheet::Ask(Prices().products.at(id), products.at(id).localizedPriceText,
                     {this, [=, this](bool buys) {
                        sheetOpen = false;
                        if (!buys) return Refuse(id, order, "UserCancelled");
                        if (ToldTo("declines")) return Refuse(id, order, "PaymentDeclined");
                        Charge(id, order);
                      }});
}

void SandboxStore::Finish(std::string_view transactionId) {
  if (forgetsFinishing) return;
  std::vector<Transaction> unfinished = Unfinished();
  std::erase_if(unfinished, [&](const Transaction& transaction) { return transaction.id == transactionId; });
  Keep(unfinished);
}

void SandboxStore::Charge(const std::string& productId, const std::string& orderId) {
  ++charges;
  const std::string id = platform::RandomId::Uuid();
  const Transaction transaction{id, productId, orderId, "sandbox:" + id,
                                engine::Calendar::Now().time_since_epoch().count()};
  std::vector<Transaction> unfinished = Unfinished();
  unfinished.push_back(transaction);
  Keep(unfinished);
  AnswerLater({listener, [this, transaction] { Deliver(transaction); }});
}

void SandboxStore::Deliver(const Transaction& transaction) {
  if (const auto product = products.find(transaction.productId); product != products.end()) {
    product->second.transactionId = transaction.id;
    product->second.receipt = transaction.receipt;
  }
  listener->ProcessPurchase(transaction);
}

void SandboxStore::Refuse(const std::string& productId, const std::string& orderId, std::string reason) {
  AnswerLater({listener, [=, this] { listener->OnPurchaseFailed(productId, orderId, reason); }});
}

}  // namespace zantrix
