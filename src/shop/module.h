/*
 * Declares the function that registers the shop's types, adapters and views.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterShop(Types& types);

}  // namespace zantrix
