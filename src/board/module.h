/*
 * Declares the single entry point for registering the board's types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterBoard(Types& types);

}  // namespace zantrix
