#pragma once

#include "framework/popups/popup.h"
#include "shop/adapter.h"
#include "shop/piggy_bank/piggy_bank.h"

namespace engine {
class Button;
}  // namespace engine

namespace zantrix {

class MonoCountdown;
class SimpleSlider;

/// The popup that shows the savings, and sells them once the bank is full.
class UIPiggyBank : public UIPurchasable, public IPopUp {
 public:
  static constexpr auto kPath = "UI/UIPiggyBank";

  void Show(const PiggyBank& bank);
  /// Shows the buy button or its dead twin.
  void CheckEnoughCoin();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBuyPack();

  Ref<Button> closeButton;
  Ref<Text> priceText;
  Ref<Text> invalidPriceText;
  Ref<Node> buyButton;
  Ref<Node> invalidButton;
  Ref<SimpleSlider> progressBar;
  Ref<Text> progressText;

  FIELDS(UIPiggyBank, (UIPurchasable), closeButton, priceText, invalidPriceText, buyButton, invalidButton, progressBar,
         progressText)
};

/// Counts down the closed days in the popup.
class PiggyBankCountDown : public Component {
  void OnCreate() override;
  void OnEnable() override;

  void ActivePiggyPack();

  Ref<UIPiggyBank> uiPiggyBank;
  Ref<MonoCountdown> monoCountdown;
  Ref<Node> countDownObject;

  FIELDS(PiggyBankCountDown, (Component), uiPiggyBank, monoCountdown, countDownObject)
};

}  // namespace zantrix
