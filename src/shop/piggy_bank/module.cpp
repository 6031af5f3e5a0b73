/*
 * Registers the piggy bank's classes with the type registry, and its adapter with `Adapter`, so
 * that a `PiggyBank` can be bound to its popup.
 */
#include "shop/piggy_bank/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/simple_slider.h"
#include "meta/time/countdown.h"
#include "shop/packs/pack_views.h"
#include "shop/piggy_bank/piggy_bank_button.h"
#include "shop/piggy_bank/piggy_bank_reward.h"
#include "shop/piggy_bank/ui_piggy_bank.h"

namespace zantrix {

using PiggyBankAdapter = ShowAdapter<UIPiggyBank, PiggyBank>;

void RegisterPiggyBank(Types& types) {
  types.Add<PiggyBank, UIPiggyBank, PiggyBankCountDown>();
  types.Add<PiggyBankDataManager, PiggyBankNotification, ButtonPiggyBank>();
  types.Add<PiggyBankProgress, PiggyBankReward>();
  // `UIPiggyBank` binds its offer whenever it is enabled, so this pairing must be in place before
  // the popup first opens.
  Adapter::Add<PiggyBankAdapter>();
}

}  // namespace zantrix
