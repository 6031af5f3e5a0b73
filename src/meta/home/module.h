/*
 * Declares the call that adds the home screen's types to a registry.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterHome(Types& types);

}  // namespace zantrix
