/*
 * Declares the one call that registers the reward types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterRewards(Types& types);

}  // namespace zantrix
