/*
 * Declares the one call that registers the daily task types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterDailyTasks(Types& types);

}  // namespace zantrix
