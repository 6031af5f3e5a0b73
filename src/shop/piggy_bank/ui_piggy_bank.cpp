/*
 * Runs the piggy bank popup and the countdown inside it. Enabling the popup picks the live or the
 * dead button, draws the savings and binds the offer. A purchase signal hides the popup and
 * refreshes the dot. The countdown shows while the closed days last, and at their end asks the
 * popup to pick its button again.
 */
#include "shop/piggy_bank/ui_piggy_bank.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/time/countdown.h"
#include "shop/buy_pack_signal.h"
#include "shop/limited/expiry.h"
#include "shop/piggy_bank/piggy_bank_button.h"
#include "shop/piggy_bank/piggy_bank_reward.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

void UIPiggyBank::Show(const PiggyBank& bank) {
  IapUtility::ShowPrice(*priceText, bank.ProductId());
  // Both buttons carry the price, so that it is there whichever one `CheckEnoughCoin` shows.
  IapUtility::ShowPrice(*invalidPriceText, bank.ProductId());
}

void UIPiggyBank::CheckEnoughCoin() {
  buyButton->SetActive(PiggyBankData::CanBuy());
  invalidButton->SetActive(!PiggyBankData::CanBuy());
}

void UIPiggyBank::OnCreate() {
  closeButton->onClick.Subscribe(this, [this] { PopUp::Hide(this); });
}

void UIPiggyBank::OnEnable() {
  MessageBus::Subscribe<IBuyPackSignal>(this, [this](const IBuyPackSignal&) { OnBuyPack(); });
  // The store may become ready while the popup is already open, and binding again then refreshes
  // the prices.
  IAPManager::onInitPurchaserSuccessEvent.Subscribe(this, [this] { Adapter::Bind(purchasable, *this); });
  CheckEnoughCoin();
  ShowSavings(*progressBar, *progressText, PiggyBankData::StoredCoin());
  Adapter::Bind(purchasable, *this);
}

void UIPiggyBank::OnDisable() {
  MessageBus::Unsubscribe<IBuyPackSignal>(this);
  IAPManager::onInitPurchaserSuccessEvent.Unsubscribe(this);
}

void UIPiggyBank::OnBuyPack() {
  PopUp::Hide(this);
  if (const Ref<PiggyBankNotification> dot = PiggyBankNotification::Instance()) dot->SetNotification();
}

void PiggyBankCountDown::OnCreate() {
  monoCountdown->RegistryExpireTime({this, [this] { ActivePiggyPack(); }});
}

void PiggyBankCountDown::OnEnable() {
  const DateTime expireTime = PiggyBankData::ReopenTime();
  // A bank that was never bought has a reopening time in the past, so it takes this way out and
  // shows no countdown.
  if (expireTime <= Calendar::Now()) return ActivePiggyPack();
  countDownObject->SetActive(true);
  CountDownTo(*monoCountdown, expireTime);
}

void PiggyBankCountDown::ActivePiggyPack() {
  uiPiggyBank->CheckEnoughCoin();
  countDownObject->SetActive(false);
}

}  // namespace zantrix
