/*
 * Declares the function that registers the settings popups and toggles.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterSettingsPopups(Types& types);

}  // namespace zantrix
