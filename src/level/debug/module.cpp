/*
 * Registers the debug components, from the console and its presenter to the level tools, with the
 * type registry in a single call.
 */
#include "level/debug/module.h"

#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "level/debug/debug_console.h"
#include "level/debug/device_info.h"
#include "level/debug/level_tools.h"

namespace zantrix {

void RegisterDebugTools(Types& types) {
  types.Add<DebugConsole, DebugConsolePresenter, ShowDeviceInfo, InGameCustomCommand, UILevelDesign, LevelConverter>();
}

}  // namespace zantrix
