/*
 * Registers the components that can be put on nodes and has the shared tween runner updated in the
 * engine's animation phase.
 */
#include "engine/tween/module.h"

#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/reflect/types.h"
#include "engine/tween/animator.h"
#include "engine/tween/idle_motion.h"
#include "engine/tween/tween_runner.h"

namespace engine {

void RegisterTweens(Types& types) {
  // IdleWave is abstract, so its concrete kinds are added instead.
  types.Add<Animator, IdleBob, IdlePulse, IdleSpin>();
  Engine::Every(Phase::Animation, [] { Global<TweenRunner>().Update(); });
}

}  // namespace engine
