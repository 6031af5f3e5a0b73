/*
 * Declares the one call that registers the daily reward types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterDailyRewards(Types& types);

}  // namespace zantrix
