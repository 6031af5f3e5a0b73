/*
 * Builds the logs of ads and purchases. The constructors that take arguments also update the
 * player's stored counts and lifetime values, and copy the results into the log, so build one log
 * for each event: a second one counts the event again, whether or not it is sent.
 */
#include "sdk/analytics/revenue_logs.h"

#include "sdk/analytics/analytic_logger.h"
#include "sdk/core/player_info.h"

namespace varnok {
namespace {

using engine::RecordOf;

std::string CheckCurrency(std::string code) {
  if (!code.empty()) return code;
  LogAnalyticError("Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
  return "USD";
}

}  // namespace

VAdLog::VAdLog() : BaseVarnokLog(RecordOf<VAdLog>()) {}

VAdLog::VAdLog(AdType type, std::string adWhere, int currentLevel, std::optional<double> adLtv)
    : BaseVarnokLog(RecordOf<VAdLog>()),
      type(type),
      adWhere(std::move(adWhere)),
      currentLevel(currentLevel),
      typeCount(VPlayerInfoRepo::Ad::IncrementAdCount(type)),
      adLtv(adLtv) {
  if (adLtv) VPlayerInfoRepo::Ad::SetAdLtv(adLtv);
  // Other ad types raise only their own count, taken above.
  if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

// Delegates to the shorter constructor, so the ad is counted once, and then fills in the details
// of the paid impression.
VAdLog::VAdLog(AdType type, std::string adWhere, std::string adPrecision, std::string adCountry, std::string adNetwork,
               std::string adMediation, int currentLevel, double adRev, std::optional<double> adLtv)
    : VAdLog(type, std::move(adWhere), currentLevel, adLtv) {
  this->adPrecision = std::move(adPrecision);
  this->adCountry = std::move(adCountry);
  this->adNetwork = std::move(adNetwork);
  this->adMediation = std::move(adMediation);
  this->adRev = CheckNumberNonNegative(adRev);
}

VInAppLog::VInAppLog() : BaseVarnokLog(RecordOf<VInAppLog>()) {}

// `price` is the amount as text with two decimals, so 4.5 gives "4.50", while `localizedPrice`
// stays a number. `isoCurrencyCode` copies the checked member, so `currencyCode` must be declared
// before it in the class: members are initialized in the order of declaration.
VInAppLog::VInAppLog(std::string productId, double localizedPrice, std::string currencyCode, std::string where,
                     std::string transactionId, std::string purchaseToken, int currentLevel)
    : BaseVarnokLog(RecordOf<VInAppLog>()),
      productId(std::move(productId)),
      where(std::move(where)),
      price(fmt::format("{:.2f}", CheckNumberNonNegative(localizedPrice))),
      currencyCode(CheckCurrency(std::move(currencyCode))),
      localizedPrice(CheckNumberNonNegative(localizedPrice)),
      isoCurrencyCode(this->currencyCode),
      transactionId(std::move(transactionId)),
      purchaseToken(std::move(purchaseToken)),
      currentLevel(currentLevel) {
  // Recorded before the lifetime values are read, so that the total and the maximum in this log
  // take in this purchase.
  VPlayerInfoRepo::InApp::Update(localizedPrice, isoCurrencyCode);
  const InAppData lifetime = VPlayerInfoRepo::InApp::InAppLtv();
  inAppLtv = lifetime.total;
  maxInApp = lifetime.max;
  ltvIsoCurrencyCode = lifetime.isoCurrencyCode;
  inAppCount = VPlayerInfoRepo::InApp::IncrementInAppCount();
}

}  // namespace varnok
