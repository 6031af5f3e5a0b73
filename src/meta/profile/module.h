/*
 * Declares the one call that registers the profile types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterProfile(Types& types);

}  // namespace zantrix
