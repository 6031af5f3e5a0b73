/*
 * Declares the call that registers the advertisement components.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterLevelAds(Types& types);

}  // namespace zantrix
