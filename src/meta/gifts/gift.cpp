/*
 * Turns gifts into changes of the player's record. `NumberGift` runs the `Grant` of the concrete
 * kind inside one save, and a claim with a source also announces and logs it. `GiftPackage` puts
 * an outer save around the claims of its gifts. `GrantedAsOf` sets the moment from which unlimited
 * lives are counted.
 */
#include "meta/gifts/gift.h"

#include <utility>

#include <fmt/format.h>

#include "meta/coins/amount.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/resource_log.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"
#include "player/user_data_manager.h"

namespace zantrix {
namespace {

std::optional<DateTime> grantMoment;

}  // namespace

// Keeps the moment it replaces, so that scopes can nest if they end in reverse order. The
// outermost one puts back an empty value, and `Moment` then gives the current time.
GrantedAsOf::GrantedAsOf(DateTime moment) : outer(std::exchange(grantMoment, moment)) {}

GrantedAsOf::~GrantedAsOf() { grantMoment = outer; }

DateTime GrantedAsOf::Moment() { return grantMoment.value_or(Calendar::Now()); }

void NumberGift::ClaimGift(std::string_view where, std::string_view itemId) const {
  UserDataManager::Instance().SaveAsOne([&] {
    Grant();
    // After the grant, so that a listener reading the record finds the new count.
    Announce();
    LogResourceGained(where, itemId, Currency(), amount);
  });
}

// Some grants change the record more than once, as unlimited lives do.
void NumberGift::ClaimGift() const {
  UserDataManager::Instance().SaveAsOne([this] { Grant(); });
}

std::string NumberGift::ToText(std::string_view format) const { return FormatAmount(amount, format); }

CoinGift CoinGift::Add(const IGift& gift) const {
  const auto* coins = dynamic_cast<const CoinGift*>(&gift);
  return CoinGift(SaturatingSum(Value(), coins ? coins->Value() : 0));
}

void CoinGift::Grant() const { Service<ICoinManager>::Impl().AddCoin(Value()); }

void AddHeartGift::Grant() const { Service<IHeartSystem>::Impl().RecoveryHeart(Value()); }

std::string InfHeartGift::Caption() const {
  constexpr int kHour = 60;
  // Only whole hours are shortened: 120 gives "2h", while 90 stays "90m" and 0 gives "0m".
  return Value() >= kHour && Value() % kHour == 0 ? fmt::format("{}h", Value() / kHour) : ToText() + "m";
}

void InfHeartGift::Grant() const {
  Service<IHeartSystem>::Impl().RewardInfHeartTime(static_cast<float>(Value()), GrantedAsOf::Moment());
}

void PowerUpGift::Announce() const { MessageBus::Broadcast(PowerUpSignal{}); }

void HammerGift::Grant() const { Database::SetHammerAmount(SaturatingSum(Database::HammerAmount(), Value())); }

void SwapGift::Grant() const { Database::SetSwapAmount(SaturatingSum(Database::SwapAmount(), Value())); }

void RefreshGift::Grant() const { Database::SetRefreshAmount(SaturatingSum(Database::RefreshAmount(), Value())); }

void GiftPackage::Claim() const {
  UserDataManager::Instance().SaveAsOne([this] {
    // Each entry must point to a gift, as none is checked for null.
    for (const auto& gift : giftPackage) gift->ClaimGift();
  });
}

void GiftPackage::Claim(std::string_view where) const {
  UserDataManager::Instance().SaveAsOne([&] {
    // The source passed here also serves as the item id in the log.
    for (const auto& gift : giftPackage) gift->ClaimGift(where);
  });
}

}  // namespace zantrix
