#include "level/start/module.h"

#include "engine/reflect/types.h"
#include "level/start/start_level_event.h"

namespace zantrix {

void RegisterLevelStart(Types& types) { types.Add<StartLevelEvent>(); }

}  // namespace zantrix
