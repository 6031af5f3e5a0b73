#pragma once

#include "framework/singleton.h"
#include "shop/purchasable.h"

namespace engine {
class Text;
}  // namespace engine

namespace zantrix {

class SimpleSlider;

/// Opens the piggy bank again, at the first home start after its closed days.
class PiggyBankDataManager : public Component {
 public:
  /// Whether the bank has reopened and its popup is yet to say so. Asking clears it.
  static bool TakePopupRequest();

 private:
  void OnCreate() override;

  Ref<Node> bPiggyBank;

  FIELDS(PiggyBankDataManager, (Component), bPiggyBank)
};

/// The dot that says that the piggy bank is full.
class PiggyBankNotification : public SerializedSingleton<PiggyBankNotification> {
 public:
  void SetNotification();

 private:
  void OnEnable() override { SetNotification(); }

  Ref<Node> notification;

  FIELDS(PiggyBankNotification, (Component), notification)
};

/// Shows the savings at home, and is gone while the bank is closed.
class ButtonPiggyBank : public Component {
 public:
  /// Saves what a won level would, even while the bank is closed.
  void AddStoredCoin();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnBuyPack();

  Ref<SimpleSlider> progressBar;
  Ref<Text> progressText;
  Offer purchasable;

  FIELDS(ButtonPiggyBank, (Component), progressBar, progressText, purchasable)
};

}  // namespace zantrix
