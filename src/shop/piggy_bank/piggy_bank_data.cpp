/*
 * Reads and writes the piggy bank's part of the player's record: the savings, the day of purchase
 * and the bought flag. The closed days are not stored but worked out from the day of purchase, as
 * a UTC day number.
 */
#include "shop/piggy_bank/piggy_bank_data.h"

#include "player/database.h"
#include "shop/day_number.h"

namespace zantrix {

int PiggyBankData::StoredCoin() { return Database::PlayerPiggyBankData().storedCoin; }

void PiggyBankData::SetStoredCoin(int value) {
  Database::PlayerPiggyBankData().storedCoin = value;
  Database::SaveDataToServer();
}

bool PiggyBankData::IsBuy() { return Database::PlayerPiggyBankData().isBuy; }

void PiggyBankData::SetIsBuy(bool value) {
  Database::PlayerPiggyBankData().isBuy = value;
  Database::SaveDataToServer();
}

bool PiggyBankData::IsReset() {
  const std::int64_t lastTime = Database::PlayerPiggyBankData().lastTime;
  // Zero means never bought. A bank bought on day 100 is reset from day 115 on, since 100 <= 115 -
  // 15.
  return lastTime != 0 && lastTime <= DayNumber::Utc() - DISABLE_DAYS;
}

DateTime PiggyBankData::ReopenTime() {
  return DayNumber::Milestone + std::chrono::days(Database::PlayerPiggyBankData().lastTime + DISABLE_DAYS);
}

void PiggyBankData::Close() {
  Database::SetPlayerPiggyBankData({.storedCoin = 0, .lastTime = DayNumber::Utc(), .isBuy = true});
}

}  // namespace zantrix
