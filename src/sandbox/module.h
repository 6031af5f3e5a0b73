#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// Plugs a stand-in into the socket of every outside service.
void RegisterSandbox(Types& types);

}  // namespace zantrix
