#include "level/end/win_coin_reward.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/service.h"
#include "level/end/button_next_level.h"
#include "level/end/way_out.h"
#include "meta/coins/coin_manager.h"
#include "meta/home/ad_notify.h"
#include "meta/rewards/presenter.h"
#include "player/database.h"
#include "player/user_data_manager.h"
#include "sdk/ads/ad_services.h"

namespace zantrix {
namespace {

constexpr auto kSource = "win";
/// Until the popup has grown to where the coins can start from.
constexpr float kShowerDelay = 0.2f;

}  // namespace

void WinCoinReward::OnCreate() {
  extraText->SetText(fmt::format("x{}", extraRate));
  extraRewardBtn->onClick.Subscribe(this, [this] { OfferExtra(); });
  presenter->SetupInfo(gift);
}

Tween WinCoinReward::DoRewardEffect() {
  const int before = Service<ICoinManager>::Impl().CurrentCoin();
  gift.ClaimGift(kSource, "win_reward");
  // A counter that has just appeared shows the new balance, which the shower is yet to count up to.
  return Sequence()
      .AppendCallback(this, [before] { Service<ICoinManager>::Impl().OnCoinChange(before); })
      .AppendInterval(kShowerDelay)
      .AppendCallback(this, [this] { Shower(); });
}

void WinCoinReward::Shower() {
  sourceCoin->SetActive(true);
  sourceCoin->SetLocalScale(1);
  coinRewardEffector.DoEffect(*sourceCoin, gift.Value());
}

void WinCoinReward::OfferExtra() {
  if (WayOut::Taken()) return;
  Service<IRewardedVideo>::Impl().Show("win_extra_coins", Database::Level(), WayOut::Once(this, [this] { PayExtra(); }),
                                       AdNotify::OnFailed());
}

void WinCoinReward::PayExtra() {
  UserDataManager::Instance().SaveAsOne([this] {
    for (int paid = 1; paid < extraRate; ++paid) gift.ClaimGift(kSource, "extra_reward");
  });
  ButtonNextLevel::NextLevel(popup);
}

}  // namespace zantrix
