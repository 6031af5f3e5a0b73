/*
 * Declares the function that registers the net code's types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterNet(Types& types);

}  // namespace zantrix
