/*
 * Declares the call that registers the loading components with `Types`.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterLoading(Types& types);

}  // namespace zantrix
