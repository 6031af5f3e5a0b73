#pragma once

#include <memory>
#include <string_view>

#include "framework/prelude.h"
#include "framework/service.h"

namespace zantrix {

/// The player's coins. No change of the balance moves the counters: the caller says when, with `OnCoinChange`.
class ICoinManager {
 public:
  static std::unique_ptr<ICoinManager> MakeDefault();
  virtual ~ICoinManager() = default;

  virtual int CurrentCoin() const = 0;
  virtual bool CheckEnoughCoin(int target) const = 0;

  /// Spends when the balance allows it, and returns whether it did.
  virtual bool CheckAndSpendCoin(int value) = 0;
  /// The same, and logs what the coins went on.
  virtual bool CheckAndSpendCoin(int value, std::string_view where, std::string_view itemId) = 0;
  bool CheckAndSpendCoin(int value, std::string_view where) { return CheckAndSpendCoin(value, where, where); }

  virtual void AddCoin(int value) = 0;

  /// Makes the counters show `value`, whatever the balance is.
  virtual void OnCoinChange(int value) = 0;
  void OnCoinChange() { OnCoinChange(CurrentCoin()); }
};

/// Keeps the coins in the player's record.
class CoinManager : public ICoinManager {
 public:
  /// Carries the balance to show.
  static inline Event<int> onCoinChange;

  using ICoinManager::CheckAndSpendCoin;
  using ICoinManager::OnCoinChange;

  int CurrentCoin() const override;
  void SetCurrentCoin(int value);
  bool CheckEnoughCoin(int target) const override { return CurrentCoin() >= target; }
  bool CheckAndSpendCoin(int value) override;
  bool CheckAndSpendCoin(int value, std::string_view where, std::string_view itemId) override;
  void AddCoin(int value) override;
  void OnCoinChange(int value) override { onCoinChange.Raise(value); }
};

}  // namespace zantrix
