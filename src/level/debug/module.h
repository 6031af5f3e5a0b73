/*
 * Declares the call that registers the debug components.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterDebugTools(Types& types);

}  // namespace zantrix
