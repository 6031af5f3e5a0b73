/*
 * Registers the overlay, the first scene's exit and the play button.
 */
#include "level/loading/module.h"

#include "engine/reflect/types.h"
#include "level/loading/loading.h"
#include "level/loading/ui_level.h"

namespace zantrix {

void RegisterLoading(Types& types) { types.Add<Loading, LoadHome, UILevel>(); }

}  // namespace zantrix
