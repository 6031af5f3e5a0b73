/*
 * Registers the rescue pack and the in-game tiles with the type registry, and links `RescuePack`
 * to `UIRescuePack` twice: for binding, and as the card to spawn for it.
 */
#include "shop/rescue/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/text.h"
#include "framework/widgets/press_feedback.h"
#include "framework/widgets/ui_effect_manager.h"
#include "meta/time/countdown.h"
#include "shop/button_purchase.h"
#include "shop/rescue/in_game_packs.h"
#include "shop/rescue/rescue_pack.h"
#include "shop/screen/element_shop_manager.h"

namespace zantrix {

using RescuePackAdapter = ShowAdapter<UIRescuePack, RescuePack>;

void RegisterRescue(Types& types) {
  types.Add<RescuePack, RescuePackChecker, UIRescuePack>();
  types.Add<BuyImmediatePack, PurchasablePack, ShopLinkPack, InGamePackManager, InGamePackSlot>();
  Adapter::Add<RescuePackAdapter>();
  // Throws if the offer already has a template, so this function must run only once.
  ElementShopManager::Add<RescuePack, UIRescuePack>();
}

}  // namespace zantrix
