/*
 * Keeps a text in step with the coin balance: it draws the stored balance on enabling, then each
 * raised value until disabling unsubscribes it.
 */
#include "meta/coins/coin_bar.h"

#include "engine/ui/text.h"
#include "meta/coins/amount.h"
#include "meta/coins/coin_manager.h"

namespace zantrix {

void CoinBar::OnEnable() {
  CoinManager::onCoinChange.Subscribe(this, [this](int value) { Show(value); });
  Show(Service<ICoinManager>::Impl().CurrentCoin());
}

void CoinBar::OnDisable() { CoinManager::onCoinChange.Unsubscribe(this); }

void CoinBar::Show(int value) { amountText->SetText(FormatAmount(value)); }

}  // namespace zantrix
