#pragma once

#include "shop/limited/limited_packs.h"
#include "shop/packs/pack_views.h"
#include "shop/screen/pack_popup.h"

namespace zantrix {

class ButtonPack;

/// The view of an offer that ends. It counts down, and turns grey when the time is up.
class UILimitTimePurchasable : public UIStorePack {
 public:
  void Show(const LimitedPack& pack);

 protected:
  void OnCreate() override;

  void SetExpireTime(DateTime time);
  /// Grey unless the bound offer is on sale.
  void SetupPack();

 private:
  void BlockPack();
  void UnBlockPack();

  Ref<MonoCountdown> monoCountdown;
  Ref<UIEffectManager> uiEffectManager;

  FIELDS(UILimitTimePurchasable, (UIStorePack), monoCountdown, uiEffectManager)
};

/// The view of a `WelcomePack`.
class UIWelcomePack : public UILimitTimePurchasable {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UIWelcomePack";

  FIELDS(UIWelcomePack, (UILimitTimePurchasable))
};

/// The view of a `GreetingPack`.
class UIGreetingPack : public UILimitTimePurchasable {
 public:
  static constexpr auto kElementPath = "Offer/ShopPack/UIGreetingPack";

  FIELDS(UIGreetingPack, (UILimitTimePurchasable))
};

/// Sells the `WelcomePack`.
class WelcomePackPopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/WelcomePackPopup";

  FIELDS(WelcomePackPopup, (UIPackElement))
};

/// Sells the `GreetingPack`.
class GreetingPackPopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/GreetingPackPopup";

  FIELDS(GreetingPackPopup, (UIPackElement))
};

/// Counts down on a home button, and hides it when its offer ends.
class ExpireTimeInPackButton : public Component {
  void OnEnable() override;
  void OnDisable() override;

  Ref<ButtonPack> buttonPack;
  Ref<MonoCountdown> monoCountdown;

  FIELDS(ExpireTimeInPackButton, (Component), buttonPack, monoCountdown)
};

}  // namespace zantrix
