/*
 * Adds the tutorial components, the levels that teach and their strategies to the type registry,
 * in one call.
 */
#include "level/tutorials/module.h"

#include "engine/reflect/types.h"
#include "engine/render/ribbon.h"
#include "engine/tween/animator.h"
#include "engine/ui/text.h"
#include "level/tutorials/beginner_tutorial.h"
#include "level/tutorials/cell_tutorials.h"
#include "level/tutorials/power_up_tutorials.h"
#include "level/tutorials/spawn_tutorial.h"
#include "level/tutorials/tutorial_levels.h"

namespace zantrix {

void RegisterTutorials(Types& types) {
  types.Add<LevelTutorial, BeginnerTutorial, BezierLineRenderer, SpawnTutorial>();
  // `PowerUpLevel` holds its strategy through the interface, so the concrete strategies are listed
  // here beside it.
  types.Add<PowerUpLevel, HammerLevelStrategy, SwapStackLevelStrategy, RefreshLevelStrategy>();
  types.Add<TutorialCanvas, HammerTutorial, SwapStackTutorial, RefreshTutorial>();
  types.Add<TutorialChecker, ObjectiveTutorialPopup>();
}

}  // namespace zantrix
