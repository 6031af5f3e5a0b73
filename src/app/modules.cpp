/*
 * Passes one type registry through the registration functions of the engine and the game's
 * modules. The sequence of the calls is what counts here, as it settles the order of start-up
 * hooks; the includes are merely alphabetical and say nothing about it.
 */
#include "app/modules.h"

#include "board/module.h"
#include "engine/module.h"
#include "framework/module.h"
#include "level/ads/module.h"
#include "level/connection/module.h"
#include "level/debug/module.h"
#include "level/end/module.h"
#include "level/goals/module.h"
#include "level/loading/module.h"
#include "level/power_ups/module.h"
#include "level/score/module.h"
#include "level/start/module.h"
#include "level/tutorials/module.h"
#include "meta/coins/module.h"
#include "meta/daily_rewards/module.h"
#include "meta/daily_tasks/module.h"
#include "meta/gifts/module.h"
#include "meta/home/module.h"
#include "meta/lives/module.h"
#include "meta/profile/module.h"
#include "meta/rating/module.h"
#include "meta/rewards/module.h"
#include "meta/settings/module.h"
#include "meta/time/module.h"
#include "meta/wheel/module.h"
#include "net/module.h"
#include "player/module.h"
#include "sandbox/module.h"
#include "sdk/ads/mediation/module.h"
#include "sdk/analytics/module.h"
#include "sdk/config/module.h"
#include "sdk/core/module.h"
#include "sdk/update/module.h"
#include "shop/announce/module.h"
#include "shop/bundle/module.h"
#include "shop/limited/module.h"
#include "shop/module.h"
#include "shop/piggy_bank/module.h"
#include "shop/rescue/module.h"
#include "translate/module.h"

namespace zantrix {

// A module whose hook relies on what another's hook has set up at the same moment must stand below
// it. Moving a line can therefore change how the game starts, even though it still compiles.
void RegisterModules(Types& types) {
  // From the bottom layer up: hooks of the same start-up moment run in this order.
  RegisterEngine(types);
  RegisterSandbox(types);
  RegisterFramework(types);
  varnok::RegisterSdkCore(types);
  varnok::RegisterSdkAnalytics(types);
  varnok::RegisterSdkConfig(types);
  RegisterPlayer(types);
  RegisterNet(types);
  RegisterTranslate(types);
  // Mediation and the update prompt live under sdk/ like the three registered before the player,
  // yet stand down here: their hooks follow those of the player, the network and the translation.
  RegisterMediation(types);
  varnok::RegisterUpdatePrompt(types);
  RegisterBoard(types);
  RegisterScore(types);
  RegisterLoading(types);
  RegisterLevelAds(types);
  RegisterGoalDisplays(types);
  RegisterLevelStart(types);
  RegisterLevelEnd(types);
  RegisterPowerUps(types);
  RegisterTutorials(types);
  RegisterConnection(types);
  RegisterDebugTools(types);
  RegisterTime(types);
  RegisterCoins(types);
  RegisterLives(types);
  RegisterGifts(types);
  RegisterRewards(types);
  RegisterDailyTasks(types);
  RegisterWheel(types);
  RegisterDailyRewards(types);
  RegisterProfile(types);
  RegisterRating(types);
  RegisterHome(types);
  RegisterSettingsPopups(types);
  // The shop precedes the offers built under its folder, so its own hooks run before theirs.
  RegisterShop(types);
  RegisterLimitedOffers(types);
  RegisterBundle(types);
  RegisterRescue(types);
  RegisterPiggyBank(types);
  RegisterAnnouncements(types);
}

}  // namespace zantrix
