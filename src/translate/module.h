/*
 * Declares the one function that registers the translation module's types.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterTranslate(Types& types);

}  // namespace zantrix
