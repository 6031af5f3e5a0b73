/*
 * Declares the call that adds the gift types to a registry.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterGifts(Types& types);

}  // namespace zantrix
