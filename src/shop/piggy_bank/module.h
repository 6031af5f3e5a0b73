/*
 * Declares the one call that registers the piggy bank's types and adapter.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterPiggyBank(Types& types);

}  // namespace zantrix
