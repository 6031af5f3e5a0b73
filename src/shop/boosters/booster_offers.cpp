/*
 * Delivers power-ups for a video, for coins or for money. All three ways end in `AddGift`, which
 * claims the gift first and only then queues the popups. Coins are settled within `OnPurchase`,
 * while the video and the store answer later, through a callback and through `OnReceived`.
 */
#include "shop/boosters/booster_offers.h"

#include "meta/coins/coin_manager.h"
#include "meta/rewards/reward_display_utility.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sdk/ads/ad_services.h"
#include "shop/boosters/ui_buy_booster.h"
#include "shop/screen/ui_shop.h"
#include "shop/store/iap_manager.h"

namespace zantrix {

void BoosterOffer::AddGift() const {
  const Gifts gifts = {gift};
  RewardDisplayUtility::Claim(gifts, where);
  const Ref<UIBuyBooster> popUp = PopUp::Get<UIBuyBooster>();
  Sequence sequence;
  // Without an active booster popup the sequence begins with the reward.
  if (popUp->GetNode().ActiveSelf()) sequence.Append(PopUp::Hide(popUp));
  sequence.Append(RewardDisplayUtility::Show(gifts));
}

void BoosterAds::OnPurchase() {
  const IGift& reward = *gift;
  // A copy, since the popup that holds this offer may be gone when the video ends.
  Service<IRewardedVideo>::Impl().Show(where + TypeName(typeid(reward)), Database::Level(),
                                       {Owner::App(), [offer = *this] { offer.AddGift(); }}, {});
}

void BoosterCoin::OnPurchase() {
  ICoinManager& coins = Service<ICoinManager>::Impl();
  bool paid = false;
  // Payment and gift belong to one `SaveAsOne` call, and the gift is added only if the coins were
  // spent.
  UserDataManager::Instance().SaveAsOne([&] {
    paid = coins.CheckAndSpendCoin(price);
    if (paid) AddGift();
  });
  if (!paid) {
    PopUp::Show<UIShop>();
    return;
  }
  // Reached only after a successful payment, once the grouped save has returned.
  coins.OnCoinChange();
}

void BoosterIap::OnPurchase() { IAPManager::BuyProductID(productId, *this, where); }

void BoosterIap::OnReceived(std::string_view id) {
  // A delivery for another product is ignored.
  if (id == productId) AddGift();
}

}  // namespace zantrix
