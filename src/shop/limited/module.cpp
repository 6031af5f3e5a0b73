/*
 * Registers the limited offers: their classes as types, the adapters that let each view show its
 * pack, and the view class that stands for each pack. A carousel needs the last two together,
 * since its pool first gets a view by the offer's class and the page then binds the offer to it.
 */
#include "shop/limited/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/ui_effect_manager.h"
#include "meta/time/countdown.h"
#include "shop/limited/limited_views.h"
#include "shop/screen/element_shop_manager.h"
#include "shop/screen/home_buttons.h"

namespace zantrix {

using WelcomePackAdapter = ShowAdapter<UIWelcomePack, WelcomePack>;
using GreetingPackAdapter = ShowAdapter<UIGreetingPack, GreetingPack>;

void RegisterLimitedOffers(Types& types) {
  types.Add<FirstTimeDailyLogin, ExpireTimeInPackButton>();
  types.Add<WelcomePack, UIWelcomePack, WelcomePackPopup>();
  types.Add<GreetingPack, UIGreetingPack, GreetingPackPopup>();
  Adapter::Add<WelcomePackAdapter, GreetingPackAdapter>();
  ElementShopManager::Add<WelcomePack, UIWelcomePack>();
  ElementShopManager::Add<GreetingPack, UIGreetingPack>();
}

}  // namespace zantrix
