/*
 * Declares the call that registers the goal displays with `Types`.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterGoalDisplays(Types& types);

}  // namespace zantrix
