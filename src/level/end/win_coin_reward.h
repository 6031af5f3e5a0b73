#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "meta/gifts/gift.h"
#include "meta/rewards/reward_effectors.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zantrix {

class IPresenter;

/// The coins that a won level pays, and the video that multiplies them.
class WinCoinReward : public Component {
 public:
  /// Pays at once. The tween, which is for when the popup appears, sets the coins flying to the counter.
  Tween DoRewardEffect();

 private:
  void OnCreate() override;
  void OfferExtra();
  void PayExtra();
  void Shower();

  CoinGift gift;
  /// How many times the gift a level pays in all, with the video.
  int extraRate = 1;
  Ref<IPresenter> presenter;
  Ref<Node> popup;
  Ref<Node> sourceCoin;
  Ref<Button> extraRewardBtn;
  Ref<Text> extraText;
  CoinRewardEffector coinRewardEffector;

  FIELDS(WinCoinReward, (Component), gift, extraRate, presenter, popup, sourceCoin, extraRewardBtn, extraText,
         coinRewardEffector)
};

}  // namespace zantrix
