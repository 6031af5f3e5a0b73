#pragma once

#include "player/date_time_data.h"

namespace zantrix {

/// The rules of the piggy bank, over its part of the player's record. Every change is saved.
class PiggyBankData {
 public:
  static constexpr int MAX_COIN = 6000;
  /// What a won level adds.
  static constexpr int COIN_REWARD = 150;
  /// How many UTC days the bank stays closed, counting the day of its purchase.
  static constexpr int DISABLE_DAYS = 15;

  /// May exceed `MAX_COIN`.
  static int StoredCoin();
  static void SetStoredCoin(int value);
  /// Bought, and still closed.
  static bool IsBuy();
  static void SetIsBuy(bool value);

  static bool IsFill() { return StoredCoin() >= MAX_COIN; }
  static bool CanBuy() { return IsFill() && !IsBuy(); }
  /// Whether the closed days after the last purchase are over.
  static bool IsReset();
  /// When they end; long ago for a bank that was never bought.
  static DateTime ReopenTime();

  /// Empties the bank and closes it from today.
  static void Close();
};

}  // namespace zantrix
