/*
 * Adds the home screen's types to the registry: the tab bar with its pages, the popup commands,
 * the toast and the decorations. `UIShop` has a tab here too, but is not among the types added.
 */
#include "meta/home/module.h"

#include "engine/reflect/types.h"
#include "engine/render/particle_system.h"
#include "meta/home/ad_notify.h"
#include "meta/home/decorations.h"
#include "meta/home/navigator.h"
#include "meta/home/pages.h"
#include "meta/home/popup_commands.h"

namespace zantrix {

void RegisterHome(Types& types) {
  types.Add<Navigator, UIManager, UIHome, UIRank, UIClan, UICollection>();
  types.Add<HomeNavigatorBarElement, ShopNavigatorBarElement, RankNavigatorBarElement, ClanNavigatorBarElement,
            CollectionNavigatorBarElement>();
  types.Add<CommandShowPopUp, CommandHidePopUp, PopUpControlUI, ShowHideControlled>();
  types.Add<AdNotify, RawImageScrolling, VFXPlay>();
}

}  // namespace zantrix
