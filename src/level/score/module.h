/*
 * Declares the function that registers the score components.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterScore(Types& types);

}  // namespace zantrix
