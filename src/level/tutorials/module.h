/*
 * Declares the single call that registers the tutorials' types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterTutorials(Types& types);

}  // namespace zantrix
