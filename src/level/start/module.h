/*
 * Declares the function that registers the components of a level's start.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterLevelStart(Types& types);

}  // namespace zantrix
