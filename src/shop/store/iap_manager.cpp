#include "shop/store/iap_manager.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/device/key_value_store.h"
#include "engine/device/settings.h"
#include "engine/device/vendor.h"
#include "level/loading/loading.h"
#include "meta/gifts/gift.h"
#include "net/net_link.h"
#include "platform/digest.h"
#include "player/user_data_manager.h"
#include "sdk/analytics/apps_flyer.h"
#include "sdk/analytics/revenue_logs.h"
#include "shop/store/order.h"
#include "shop/store/products.h"
#include "shop/store/store_messages.h"

namespace zantrix {
namespace {

using platform::Product;
using platform::Transaction;

/// What is left of a price after the store's fee and taxes.
constexpr platform::Decimal kRevenueShare{63, 2};

struct StoreState {
  bool initialized = false;
  RoutineHandle reporter;
  /// The orders placed in this run. One that was placed in a session of an earlier run is owed a report even when its
  /// payment comes before this run's session is up.
  std::set<std::string> placedHere;
};

platform::IPurchasing& Store() { return Vendor<platform::IPurchasing>::Get(); }

const Product* FindProduct(std::string_view id) { return IAPManager::IsInitialized() ? Store().Find(id) : nullptr; }

const Product* FindOnSale(std::string_view id) {
  const Product* product = FindProduct(id);
  return product && product->availableToPurchase ? product : nullptr;
}

const VIAPProductsObject* LoadCatalogue() {
  if (Assets::HasData(VIAPProductsObject::kPath)) return &Assets::Data<VIAPProductsObject>(VIAPProductsObject::kPath);
  Log::Error("VIAPProductsObject is null. Check again");
  return nullptr;
}

void ReportToServer(const OwedReport& report) {
  CSBuyIAP message;
  message.productId = report.productId;
  message.purchaseToken = report.receipt;
  message.encryptedData =
      platform::Digest::Sha256Hex(report.productId + report.receipt + Settings::Text("store.key_sha256"));
  message.where = report.where;
  message.Send();
}

bool CanReport() { return NetLink::SessionActive() && !CSMessageWaitLoginSuccess::WouldWait(); }

/// Tells the server of each purchase that it is owed, as soon as a session is up and its login lets the report leave.
Routine ReportWhatIsOwed() {
  while (OwedReport::Any()) {
    co_await Until(CanReport);
    const std::optional<OwedReport> report = OwedReport::Take();
    if (!report) co_return;
    // Made once the disk no longer holds it, so that a game that ends before then makes it at a later start instead.
    co_await Until([] { return KeyValueStore::Keeps() && CanReport(); });
    Guarded([&] { ReportToServer(*report); });
  }
}

void StartReporting() {
  RoutineHandle& reporter = Global<StoreState>().reporter;
  if (!reporter.Running()) reporter = engine::StartRoutine(Owner::App(), ReportWhatIsOwed());
}

/// Now when the store does not say.
DateTime PaidAt(const Transaction& transaction) {
  if (transaction.paidAt == 0) return Calendar::Now();
  return DateTime(std::chrono::milliseconds(transaction.paidAt));
}

/// `inSession`: a session with the game server was active as the store reported the payment.
Routine Deliver(Transaction transaction, bool inSession) {
  // The reward popup needs a scene that stays.
  co_await Until([] { return !Loading::Busy() && !Scenes::Loading(); });

  const std::optional<Order> order = Order::Find(transaction.orderId);
  if (!order) {
    // A store refunds what is never finished.
    Log::Warning("Transaction {} of '{}' has no order and is left open", transaction.id, transaction.productId);
    co_return;
  }
  if (!order->Granted()) {
    bool granted = false;
    // The server hears of a purchase paid for in a session, or begun in the session of a run that has ended since, and
    // of each once: the report that the grant owes is saved with it, and is made by this run or a later one.
    Guarded([&] {
      // What a late delivery grants is dated from the payment, as a delivery on time would have been.
      const GrantedAsOf paid(PaidAt(transaction));
      UserDataManager::Instance().SaveAsOne([&] {
        order->offer->OnReceived(transaction.productId);
        Order::MarkGranted(transaction.orderId);
        if (inSession || (order->online && !Global<StoreState>().placedHere.contains(transaction.orderId))) {
          OwedReport::Owe({transaction.productId, transaction.receipt, order->where});
        }
      });
      granted = true;
    });
    if (!granted) {
      // Nothing of the grant was kept. The store hands a purchase that it was not told is finished over again at the
      // next start.
      Log::Error("Transaction {} of '{}' could not be granted and is left open", transaction.id, transaction.productId);
      co_return;
    }
  }
  // A store forgets a payment that it is told is finished, so that is told only once the grant is on disk: at once, or
  // when a later commit or a pause writes what the disk refused. A game that ends before then is handed the payment
  // again at its next start, and finds it granted.
  co_await Until([] { return KeyValueStore::Keeps(); });
  Store().Finish(transaction.id);
  StartReporting();
}

}  // namespace

bool IAPManager::IsInitialized() { return Global<StoreState>().initialized; }

std::string IAPManager::GetProductPrice(std::string_view id) {
  const Product* product = FindOnSale(id);
  return product ? product->localizedPriceText : "";
}

bool IAPManager::CheckRestoreNonConsumable(std::string_view id) {
  const Product* product = FindProduct(id);
  return product && !product->receipt.empty();
}

void IAPManager::BuyProductID(std::string_view productId, const IPurchasable& offer, std::string_view where) {
  if (!IsInitialized()) return;
  if (!FindOnSale(productId)) {
    Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return onBuyFailedEvent.Raise(productId);
  }
  Log::Info("Purchasing product asychronously: '{}'", productId);
  const std::string orderId = Order::Place(offer, where);
  Global<StoreState>().placedHere.insert(orderId);
  Store().Purchase(productId, orderId);
}

void IAPManager::LogIapToServer(std::string_view productId, std::string_view where) {
  const Product* product = FindProduct(productId);
  if (!product) return;
  varnok::VInAppLog(product->id, product->localizedPrice.ToDouble(), product->isoCurrencyCode, std::string(where),
                    product->transactionId, "", 0)
      .Send();
  varnok::VarnokAppsFlyer::Service().SendEvent("af_purchase",
                                               {{"af_revenue", GetAppsflyerRevenue(product->localizedPrice)},
                                                {"af_content_id", product->id},
                                                {"af_currency", product->isoCurrencyCode}});
}

std::string IAPManager::GetAppsflyerRevenue(platform::Decimal price) { return (price * kRevenueShare).ToText(); }

void IAPManager::InitProduct() {
  // What an earlier run owed the server and could not tell it, whether the store comes up or not.
  StartReporting();
  if (IsInitialized()) return;
  const VIAPProductsObject* catalogue = LoadCatalogue();
  if (!catalogue) return;
  std::vector<platform::ProductDefinition> products;
  for (const VProduct& product : catalogue->listProduct) products.push_back({product.id, product.type});
  Store().Initialize(products, *this);
}

void IAPManager::OnInitialized() {
  Log::Info("OnInitialized: PASS");
  Global<StoreState>().initialized = true;
  onInitPurchaserSuccessEvent.Raise();

  const VIAPProductsObject* catalogue = needRestore ? LoadCatalogue() : nullptr;
  if (!catalogue) return;
  for (const VProduct& product : catalogue->listProduct) {
    if (product.type == platform::ProductType::NonConsumable && CheckRestoreNonConsumable(product.id)) {
      OnRestoreNonConsumable.Raise(product.id);
    }
  }
}

void IAPManager::OnInitializeFailed(std::string_view reason, std::string_view message) {
  Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
  if (!message.empty()) Log::Info("OnInitializeFailed message:{}", message);
}

void IAPManager::ProcessPurchase(const Transaction& transaction) {
  StartRoutine(Deliver(transaction, NetLink::SessionActive()));
}

void IAPManager::OnPurchaseFailed(std::string_view productId, std::string_view orderId, std::string_view reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
  Order::Drop(orderId);
  onBuyFailedEvent.Raise(productId);
}

}  // namespace zantrix
