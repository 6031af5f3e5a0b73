/*
 * Registers the shop's types, and links its offers to the views that show them. The packs go
 * through a helper that reads the offer and view classes from each adapter, so naming an adapter
 * once covers the types, the binding and the view to create.
 */
#include "shop/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/notification_tag.h"
#include "meta/time/countdown.h"
#include "shop/boosters/booster_views.h"
#include "shop/boosters/ui_buy_booster.h"
#include "shop/button_purchase.h"
#include "shop/carousel/chapter_pack_scroller.h"
#include "shop/carousel/iap_scroller.h"
#include "shop/packs/pack_views.h"
#include "shop/screen/element_shop_manager.h"
#include "shop/screen/home_buttons.h"
#include "shop/screen/ui_pack.h"
#include "shop/screen/ui_shop.h"
#include "shop/store/store_messages.h"

namespace zantrix {
namespace {

/// A pack with the view that shows it in lists.
template <class... Adapters>
void AddPacks(Types& types) {
  // Expands to all the offers and then all the views: two adapters give offer 1, offer 2, view 1,
  // view 2.
  types.Add<typename Adapters::OfferType..., typename Adapters::ViewType...>();
  Adapter::Add<Adapters...>();
  (ElementShopManager::Add<typename Adapters::OfferType, typename Adapters::ViewType>(), ...);
}

}  // namespace

void RegisterShop(Types& types) {
  types.Add<IAPManager, CSBuyIAP, SCBuySuccess, ButtonPurchase>();
  AddPacks<CoinPackAdapter, CommonPackAdapter, DailyPackAdapter, SuperDailyPackAdapter, HexaPackAdapter, NoAdsAdapter>(
      types);

  types.Add<BoosterIap, UIBoosterPurchase, UIBoosterExpandPurchase, UIBuyBooster>();
  // Unlike the packs, the boosters get no entry in `ElementShopManager` here, which is where the
  // carousel pools get their views.
  Adapter::Add<BoosterAdsAdapter, BoosterCoinAdapter, BoosterIapAdapter>();

  types.Add<UIShop, UIPack, ButtonPack, UINoAdsPackHome, ClosePopupOnExpireTime>();
  types.Add<CommonPackPopup, DailyPackPopup, SuperDailyPackPopup, HexaPackPopup>();

  // The strategies stand beside the components because `IAPScroller` lists its strategy among its
  // fields and holds it through the base class.
  types.Add<IAPScroller, IAPLoadShopScrollerStrategy, IAPLoseGameDataStrategy, IAPPackInPopup, WidthForceExpand>();
  types.Add<AdvanceScrollView, PackCellView, ChapterPackScroller, ChapterScrollBar>();
}

}  // namespace zantrix
