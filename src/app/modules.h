#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Registers the types and start-up hooks of the engine and of every module of the game.
void RegisterModules(Types& types);

}  // namespace zantrix
