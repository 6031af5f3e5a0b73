/*
 * Simulates a purchasing service on the device: prices come from a data asset, a sheet asks the
 * player, and an accepted payment stays in a JSON file until Finish removes it. Purchase leads
 * through the sheet to Refuse or to Charge, which saves the payment and then hands it to the
 * listener through Deliver. Initialize has to come first, since it sets the listener and fills the
 * product map; it also delivers again what the file still holds. Answers to the listener go
 * through AnswerLater and so arrive after the call has returned.
 */
#include "sandbox/sandbox_store.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/device/data_folder.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"
#include "engine/reflect/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "sandbox/sandbox_support.h"

namespace platform {
// Boost.Describe wants this in the namespace of the struct itself, so it cannot move into zantrix
// below.
BOOST_DESCRIBE_STRUCT(Transaction, (), (id, productId, orderId, receipt, paidAt))
}  // namespace platform

namespace zantrix {
namespace {

using platform::Transaction;

/// Where an older build kept the payments, in the preferences.
constexpr auto kUnfinishedKey = "sandbox_store_unfinished";
constexpr auto kUnfinishedFile = "SandboxStore.json";

const PriceList& Prices() { return Assets::Data<PriceList>(PriceList::kPath); }

bool ToldTo(std::string_view behave) { return Settings::Text("sandbox.store") == behave; }

std::filesystem::path UnfinishedFile() { return engine::DataFolder::Path() / kUnfinishedFile; }

/// A real store keeps the payments that it has taken on its own servers, which neither a kill of the game nor a full
/// disk on the phone reaches. So this file is written with plain calls, past the disk that the tests fill, and whole:
/// beside it first, then renamed.
void Keep(const std::vector<Transaction>& unfinished) {
  const std::string text = ToJsonText(unfinished);
  const std::filesystem::path file = UnfinishedFile();
  // The draft lies beside the target because a rename cannot cross file systems. mkostemp replaces
  // the six X in place, so afterwards `draft` holds the real name.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  bool written = descriptor >= 0;
  // A write may take less than it was given: with 10 bytes left and a count of 4, the loop goes on
  // with the last 6. EINTR tries the same rest again; another error ends the loop with `written`
  // false.
  for (std::string_view left = text; written && !left.empty();) {
    const ssize_t count = write(descriptor, left.data(), left.size());
    if (count > 0) left.remove_prefix(count);
    written = count > 0 || (count < 0 && errno == EINTR);
  }
  if (descriptor >= 0) close(descriptor);
  std::error_code error;
  // The rename replaces the old file in one step, so a reader finds the old list or the new one,
  // not a part of either.
  if (written) std::filesystem::rename(draft, file, error);
  if (!written || error) {
    unlink(draft.c_str());
    throw std::runtime_error(fmt::format("the test store cannot keep its payments in {}", file.string()));
  }
  // Only once the file holds them.
  if (Preferences::Has(kUnfinishedKey)) Preferences::Delete(kUnfinishedKey);
}

// An id that the price list lacks still gives a product, with nothing but the id filled in.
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
  // Both buttons share this answer. The sheet is destroyed before the handler hears the choice.
  const auto answer = [&sheet, onAnswer](bool buys) {
    sheet.GetNode().DestroyNow();
    onAnswer(buys);
  };
  sheet.buy->onClick.Subscribe(sheet, [answer] { answer(true); });
  sheet.cancel->onClick.Subscribe(sheet, [answer] { answer(false); });
}

// An unknown word is refused here, because ToldTo would match none of the failures and the store
// would quietly act as if it were ready.
SandboxStore::SandboxStore() {
  if (ToldTo("ready") || ToldTo("unavailable") || ToldTo("declines")) return;
  throw DataError(fmt::format("the setting \"sandbox.store\" takes ready, unavailable or declines, not \"{}\"",
                              Settings::Text("sandbox.store")));
}

std::vector<Transaction> SandboxStore::Unfinished() {
  std::error_code error;
  // The old preference counts only while the file does not exist, so the first Keep that succeeds
  // moves the payments over for good.
  const std::optional<std::string> kept = std::filesystem::exists(UnfinishedFile(), error)
                                              ? platform::Files::Read(UnfinishedFile())
                                              : Preferences::GetString(kUnfinishedKey, "[]");
  try {
    return FromJsonText<std::vector<Transaction>>(kept.value_or("[]"));
  } catch (const DataError& error) {
    Log::Error("The test store's unfinished payments cannot be read ({}): they are dropped", error.what());
    // Replaces the unreadable text with an empty list, so that the same error does not return at
    // the next start.
    Keep({});
    return {};
  }
}

void SandboxStore::Initialize(const std::vector<platform::ProductDefinition>& definitions,
                              platform::IStoreListener& newListener) {
  listener = newListener;
  // Filled within the call, so Find already knows the products when OnInitialized is raised.
  for (const auto& definition : definitions) products[definition.id] = Describe(definition.id);
  AnswerLater({listener, [this] {
                 if (ToldTo("unavailable")) {
                   return listener->OnInitializeFailed("PurchasingUnavailable", "The sandbox was told to fail.");
                 }
                 listener->OnInitialized();
                 // Unfinished returns a list of its own, so the listener may call Finish from
                 // ProcessPurchase without disturbing this loop.
                 for (const Transaction& transaction : Unfinished()) Deliver(transaction);
               }});
}

// Gives null for an unknown id. Otherwise the pointer leads into the map, and Deliver later
// changes that same product.
const platform::Product* SandboxStore::Find(std::string_view productId) const {
  const auto product = products.find(productId);
  return product == products.end() ? nullptr : &product->second;
}

void SandboxStore::Purchase(std::string_view productId, std::string_view orderId) {
  // The views may be dead by the time the player answers the sheet, so the lambda below captures
  // these copies.
  const std::string id(productId);
  const std::string order(orderId);
  // The exchange sets the flag and returns its former value: the first call gets false and goes
  // on, while a second one under an open sheet gets true and is refused.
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
  // An id that is not in the list removes nothing, so finishing twice does no harm.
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
  // Saved before the delivery is queued: if the game dies in between, Initialize finds the payment
  // in the file. If Keep throws, nothing is delivered.
  Keep(unfinished);
  AnswerLater({listener, [this, transaction] { Deliver(transaction); }});
}

void SandboxStore::Deliver(const Transaction& transaction) {
  // The product is updated first, so Find shows the receipt from within ProcessPurchase. A kept
  // payment whose product is no longer defined still reaches the listener.
  if (const auto product = products.find(transaction.productId); product != products.end()) {
    product->second.transactionId = transaction.id;
    product->second.receipt = transaction.receipt;
  }
  listener->ProcessPurchase(transaction);
}

void SandboxStore::Refuse(const std::string& productId, const std::string& orderId, std::string reason) {
  // Captures copies of the strings, since the caller's are out of reach a frame later.
  AnswerLater({listener, [=, this] { listener->OnPurchaseFailed(productId, orderId, reason); }});
}

}  // namespace zantrix
