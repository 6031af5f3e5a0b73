/*
 * Tells when packs are on sale and records that they were bought. The daily ones store the local
 * day of the last purchase, the one-time ones a flag. `CoinPack` and `NoAdsPack` override `Grant`
 * and send the purchase signal there themselves.
 */
#include "shop/packs/packs.h"

#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "shop/buy_pack_signal.h"
#include "shop/day_number.h"

namespace zantrix {

void CoinPack::Grant() {
  MessageBus::Broadcast(IBuyPackSignal{});
  RewardDisplayUtility::Claim(Contents(), where, itemId);
  RewardDisplayUtility::Show(Contents());
}

// Bought on day 9000, the pack is hidden while the local day is 9000 or less, and returns on 9001.
bool CommonPack::Available() const { return Database::CommonPack() < DayNumber::Local(); }
void CommonPack::MarkBought() { Database::SetCommonPack(DayNumber::Local()); }

bool DailyPack::Available() const { return Database::DailyPack() < DayNumber::Local(); }
void DailyPack::MarkBought() { Database::SetDailyPack(DayNumber::Local()); }

bool SuperDailyPack::Available() const { return Database::SuperDailyPack() < DayNumber::Local(); }
void SuperDailyPack::MarkBought() { Database::SetSuperDailyPack(DayNumber::Local()); }

bool HexaPack::Available() const { return !Database::HexaPack(); }
void HexaPack::MarkBought() { Database::SetHexaPack(true); }

bool NoAdsPack::Available() const { return !Database::NoAds(); }

void NoAdsPack::Grant() {
  // Set before the signal, so that whoever refreshes on it finds the pack off sale.
  Database::SetNoAds(true);
  MessageBus::Broadcast(IBuyPackSignal{});
}

}  // namespace zantrix
