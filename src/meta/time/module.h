/*
 * Declares the function that registers the time types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterTime(Types& types);

}  // namespace zantrix
