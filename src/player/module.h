#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterPlayer(Types& types);

}  // namespace zantrix
