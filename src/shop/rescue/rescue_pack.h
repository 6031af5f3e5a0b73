#pragma once

#include "player/date_time_data.h"
#include "shop/packs/pack_views.h"

namespace zantrix {

class ButtonPurchase;
class JumpTransition;
class MonoCountdown;
class UIEffectManager;

/// A cheap pack for after a lost level. It is always available; it is its view that runs out.
class RescuePack : public StorePack {
 public:
  RescuePack() { where = "lose_game"; }

  std::string_view ProductId() const override { return VProductsKeys::C_RESCUE_PACK_1; }
  Gifts Contents() const override { return MakeGifts(coinGift, addHeartGift, hammerGift, swapGift); }

 private:
  void Grant() override;

  CoinGift coinGift{1500};
  HammerGift hammerGift{1};
  SwapGift swapGift{1};
  AddHeartGift addHeartGift{5};

  FIELDS(RescuePack, (StorePack), coinGift, hammerGift, swapGift, addHeartGift)
};

/// Lets the next rescue view start its time afresh whenever a level is lost.
class RescuePackChecker : public Component {
  void OnCreate() override;

  FIELDS(RescuePackChecker, (Component))
};

/// Sells the rescue pack for a minute after each loss, and then turns grey. One view at a time holds that minute.
class UIRescuePack : public UIStorePack {
 public:
  static constexpr auto kElementPath = "Offer/LosePack/UIRescuePack";

 private:
  void OnCreate() override;
  void OnEnable() override;

  void SetBlocked(bool blocked);

  Ref<MonoCountdown> monoCountdown;
  Ref<UIEffectManager> uiEffectManager;
  Ref<JumpTransition> jumpTransition;
  Ref<ButtonPurchase> buttonPurchase;
  float minutesToBlock = 1;

  FIELDS(UIRescuePack, (UIStorePack), monoCountdown, uiEffectManager, jumpTransition, buttonPurchase, minutesToBlock)
};

}  // namespace zantrix
