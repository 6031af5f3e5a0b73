/*
 * Reopens the bank after its closed days, and draws the home button and the full-bank dot from the
 * saved record. Reopening clears the bought flag and leaves a request in a global, which
 * `TakePopupRequest` hands out once. The button redraws when it is enabled and on each
 * `IBuyPackSignal`.
 */
#include "shop/piggy_bank/piggy_bank_button.h"

#include <utility>

#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/coins/amount.h"
#include "shop/buy_pack_signal.h"
#include "shop/piggy_bank/piggy_bank_data.h"
#include "shop/piggy_bank/piggy_bank_reward.h"

namespace zantrix {
namespace {

struct Reopening {
  bool setPopupPiggyBank = false;
};

}  // namespace

bool PiggyBankDataManager::TakePopupRequest() { return std::exchange(Global<Reopening>().setPopupPiggyBank, false); }

void PiggyBankDataManager::OnCreate() {
  // Both conditions are needed: the day of purchase stays on record after the reopening, so
  // `IsReset` alone would ask for the popup again at later starts.
  if (!PiggyBankData::IsReset() || !PiggyBankData::IsBuy()) return;
  PiggyBankData::SetIsBuy(false);
  Global<Reopening>().setPopupPiggyBank = true;
  bPiggyBank->SetActive(true);
}

void PiggyBankNotification::SetNotification() { notification->SetActive(PiggyBankData::CanBuy()); }

void ButtonPiggyBank::AddStoredCoin() {
  PiggyBankData::SetStoredCoin(SaturatingSum(PiggyBankData::StoredCoin(), PiggyBankData::COIN_REWARD));
  if (const auto dot = PiggyBankNotification::Instance()) dot->SetNotification();
}

void ButtonPiggyBank::OnEnable() {
  MessageBus::Subscribe<IBuyPackSignal>(this, [this](const IBuyPackSignal&) { OnBuyPack(); });
  OnBuyPack();
}

void ButtonPiggyBank::OnDisable() { MessageBus::Unsubscribe<IBuyPackSignal>(this); }

void ButtonPiggyBank::OnBuyPack() {
  ShowSavings(*progressBar, *progressText, PiggyBankData::StoredCoin());
  GetNode().SetActive(purchasable->Available());
}

}  // namespace zantrix
