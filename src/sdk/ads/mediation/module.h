#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// The mediation, the direct way beside it, and the consent step before them.
void RegisterMediation(Types& types);

}  // namespace zantrix
