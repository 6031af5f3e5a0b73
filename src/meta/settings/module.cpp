/*
 * Registers the settings popups and the toggles, their base class included, with the type
 * registry.
 */
#include "meta/settings/module.h"

#include "engine/reflect/types.h"
#include "meta/settings/settings_popups.h"
#include "meta/settings/toggles.h"

namespace zantrix {

void RegisterSettingsPopups(Types& types) {
  types.Add<UIHomeSetting, UIInGameSetting, Toggle, ToggleMusic, ToggleSound, ToggleVibration>();
}

}  // namespace zantrix
