/*
 * Declares the one call that registers the rescue pack and the in-game tiles.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterRescue(Types& types);

}  // namespace zantrix
