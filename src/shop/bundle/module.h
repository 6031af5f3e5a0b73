/*
 * Declares the function that registers the bundle's types, adapters and shop element.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterBundle(Types& types);

}  // namespace zantrix
