/*
 * Declares the call that registers the level-end types and start-up hooks.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterLevelEnd(Types& types);

}  // namespace zantrix
