/*
 * Declares the call that makes the wheel's components known to Types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterWheel(Types& types);

}  // namespace zantrix
