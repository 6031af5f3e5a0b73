/*
 * Gives one life for a video or for coins. Both buttons first ask whether there is room, and both
 * end in `Refill`, which adds the life, announces the change and plays the sound.
 */
#include "meta/lives/heart_refill.h"

#include <string>

#include "engine/ui/text.h"
#include "meta/coins/coin_manager.h"
#include "meta/home/ad_notify.h"
#include "meta/lives/heart_system.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sdk/ads/ad_services.h"
#include "shop/screen/ui_shop.h"

namespace zantrix {
namespace {

constexpr auto kWhere = "refill_heart";

void Refill(std::string_view itemId, const Audio& audio) {
  IHeartSystem& hearts = Service<IHeartSystem>::Impl();
  hearts.RecoveryHeart(kWhere, itemId, 1);
  hearts.OnUpdateData();
  audio.Play();
}

}  // namespace

void RecoveryHeartByAds::OnClick() {
  if (!Service<IHeartSystem>::Impl().CanRefill()) return;
  // The callback carries its own copy of the sound and belongs to the app, so it does not need
  // this button to outlast the video.
  Service<IRewardedVideo>::Impl().Show("ads_refill_live", Database::Level(),
                                       {Owner::App(), [audio = refillAudio] { Refill("refill_heart_ads", audio); }},
                                       AdNotify::OnFailed());
}

void RecoveryHeartByCoin::OnCreate() { textAmount->SetText(std::to_string(price)); }

void RecoveryHeartByCoin::OnClick() {
  if (!Service<IHeartSystem>::Impl().CanRefill()) return;
  ICoinManager& coins = Service<ICoinManager>::Impl();
  bool paid = false;
  // Payment and life share one save, so a killed game keeps both or neither. With 100 coins and a
  // price of 150 `paid` stays false, no life is added and the shop opens.
  UserDataManager::Instance().SaveAsOne([&] {
    paid = coins.CheckAndSpendCoin(price, kWhere);
    if (paid) Refill("refill_heart_coin", refillAudio);
  });
  if (!paid) {
    PopUp::Show<UIShop>();
    return;
  }
  coins.OnCoinChange();
}

}  // namespace zantrix
