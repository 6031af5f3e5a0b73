/*
 * Declares the one call that registers the coin counter's type.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterCoins(Types& types);

}  // namespace zantrix
