#pragma once

#include <string_view>

#include "framework/popups/popup.h"
#include "shop/purchasable.h"

namespace engine {
class Button;
}  // namespace engine

namespace zantrix {

class MonoCountdown;

/// A popup that sells one offer.
class IPopupPack : public IPopUp {
 public:
  /// The scene's copy of the template at `path`, bound to `offer`. Throws when that is no pack popup.
  static IPopupPack& Get(std::string_view path, Offer offer);
  static void Open(std::string_view path, Offer offer) { PopUp::Show(Get(path, std::move(offer)).EngineObject()); }

  virtual const Offer& Purchasable() const = 0;
  virtual void BindData(Offer offer) = 0;
  /// Replaces what happens, once, after `Close`.
  virtual void RegistryActionOnClose(Callback action) = 0;
  /// As by its close button.
  virtual void Close() = 0;
};

/// The base of the pack popups. It keeps its view up to date and hides once the offer is no longer on sale.
class UIPackElement : public Component, public IPopupPack {
 public:
  const Offer& Purchasable() const override { return purchasable; }
  void BindData(Offer offer) override;
  void RegistryActionOnClose(Callback action) override { onClose = std::move(action); }
  void Close() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBuyPack();

  Ref<UIPurchasable> uiPurchasable;
  Ref<Button> close;

  Offer purchasable;
  Callback onClose;

  FIELDS(UIPackElement, (Component), uiPurchasable, close)
};

/// Sells the `CommonPack`.
class CommonPackPopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/CommonPackPopup";

  FIELDS(CommonPackPopup, (UIPackElement))
};

/// Sells the `DailyPack`.
class DailyPackPopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/DailyPackPopup";

  FIELDS(DailyPackPopup, (UIPackElement))
};

/// Sells the `SuperDailyPack`.
class SuperDailyPackPopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/SuperDailyPackPopup";

  FIELDS(SuperDailyPackPopup, (UIPackElement))
};

/// Sells the `HexaPack`.
class HexaPackPopup : public UIPackElement {
 public:
  static constexpr auto kPath = "Iap/HomePack/HexaPackPopup";

  FIELDS(HexaPackPopup, (UIPackElement))
};

/// Closes the pack popup that it sits in when a countdown ends.
class ClosePopupOnExpireTime : public Component {
 public:
  void ClosePopup();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<MonoCountdown> countdown;

  FIELDS(ClosePopupOnExpireTime, (Component), countdown)
};

}  // namespace zantrix
