/*
 * Registers the power-ups' types with the engine in three groups: the managers and buttons, the
 * hammer with the two board inputs, and the banners with the unlock types. The abstract bases,
 * such as `PowerUpBase` and `PowerUpInput`, are not listed.
 */
#include "level/power_ups/module.h"

#include "engine/reflect/types.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/ui_effect_manager.h"
#include "level/power_ups/banners.h"
#include "level/power_ups/hammer.h"
#include "level/power_ups/hammer_input.h"
#include "level/power_ups/swap_input.h"
#include "level/power_ups/unlocks.h"

namespace zantrix {

void RegisterPowerUps(Types& types) {
  types.Add<PowerUpManager, PUInputManager, DestroyAllStackInTile, SwapStackInTile, SwapStackInBoundingBox>();
  types.Add<Hammer, DestroyAllStackInTileInput, SwapStackInTileInput>();
  types.Add<PowerUpUI, HammerPopUp, SwapStackInTilePopUp, PowerUpUnlockPopUp, UnlockPowerUpEvent>();
}

}  // namespace zantrix
