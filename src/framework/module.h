/*
 * Declares the single call that registers the framework's classes and engine hooks.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterFramework(Types& types);

}  // namespace zantrix
