/*
 * Declares the one call that registers the rating types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterRating(Types& types);

}  // namespace zantrix
