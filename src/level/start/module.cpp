/*
 * Adds StartLevelEvent and TargetLevelPreview, the components of a level's start, to the type
 * registry.
 */
#include "level/start/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "level/start/start_level_event.h"
#include "level/start/target_level_preview.h"

namespace zantrix {

void RegisterLevelStart(Types& types) { types.Add<StartLevelEvent, TargetLevelPreview>(); }

}  // namespace zantrix
