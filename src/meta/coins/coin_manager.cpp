/*
 * Works on the balance in `Database` directly and keeps no copy; spending checks before it
 * subtracts, and earning saturates.
 */
#include "meta/coins/coin_manager.h"

#include "meta/coins/amount.h"
#include "meta/coins/resource_log.h"
#include "player/database.h"

namespace zantrix {

std::unique_ptr<ICoinManager> ICoinManager::MakeDefault() { return std::make_unique<CoinManager>(); }

int CoinManager::CurrentCoin() const { return Database::Coin(); }

void CoinManager::SetCurrentCoin(int value) { Database::SetCoin(value); }

bool CoinManager::CheckAndSpendCoin(int value) {
  // A balance equal to the price is enough: 100 coins less 100 leaves 0.
  if (!CheckEnoughCoin(value)) return false;
  SetCurrentCoin(CurrentCoin() - value);
  return true;
}

bool CoinManager::CheckAndSpendCoin(int value, std::string_view where, std::string_view itemId) {
  if (!CheckAndSpendCoin(value)) return false;
  // Reached only after the coins are gone, so a refused purchase logs nothing.
  LogResourceSpent(where, itemId, "coin", value);
  return true;
}

void CoinManager::AddCoin(int value) { SetCurrentCoin(SaturatingSum(CurrentCoin(), value)); }

}  // namespace zantrix
