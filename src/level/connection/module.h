/*
 * Declares the registration of the connection checker and its popup.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterConnection(Types& types);

}  // namespace zantrix
