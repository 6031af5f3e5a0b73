/*
 * Declares the function that registers the limited offers and their views.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterLimitedOffers(Types& types);

}  // namespace zantrix
