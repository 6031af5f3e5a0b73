#include "level/end/revive_buttons.h"

#include "board/sources/level_cache_supervisor.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "level/end/revive_controller.h"
#include "level/end/way_out.h"
#include "meta/coins/amount.h"
#include "meta/coins/coin_manager.h"
#include "meta/home/ad_notify.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sdk/ads/ad_services.h"
#include "sdk/config/game_configs.h"
#include "shop/screen/ui_shop.h"

namespace zantrix {
namespace {

int Price() { return VarnokConfig::Instance<ReviveConfig>().reviveCoin; }

bool Offered() { return !WayOut::Taken() && ReviveController::CanRevive(); }

Callback HideAndRevive(Ref<Node> popUp) {
  return WayOut::Once(popUp, [popUp] {
    // Paid for: the spared life and the stacks that the bombs take are one save with the payment, even if the game is
    // gone before the bombs fly.
    UserDataManager::Instance().SaveAsOne([popUp] {
      LevelCacheSupervisor::SettleLoss();
      ReviveController::Instance()->ReviveAfter(PopUp::Hide(popUp));
    });
  });
}

}  // namespace

void ButtonRevive::OnClick() {
  if (!Offered()) return;
  Service<IRewardedVideo>::Impl().Show("ads_revive", Database::Level(), HideAndRevive(popUp), AdNotify::OnFailed());
}

void ButtonReviveWithCoin::OnEnable() { priceText->SetText(FormatAmount(Price())); }

void ButtonReviveWithCoin::OnClick() {
  if (!Offered()) return;
  ICoinManager& coins = Service<ICoinManager>::Impl();
  bool paid = false;
  // The coins, the spared life and the bombed board are one save.
  UserDataManager::Instance().SaveAsOne([&] {
    paid = coins.CheckAndSpendCoin(Price(), "lose", "lose_revive");
    if (paid) HideAndRevive(popUp)();
  });
  if (paid) {
    coins.OnCoinChange();
  } else {
    PopUp::Show(PopUp::Obtain(UIShop::kPath, false));
  }
}

}  // namespace zantrix
