/*
 * Declares the one call that registers the power-ups' types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterPowerUps(Types& types);

}  // namespace zantrix
