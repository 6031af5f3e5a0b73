/*
 * Declares the one call that registers the lives types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterLives(Types& types);

}  // namespace zantrix
