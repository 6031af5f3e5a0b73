#pragma once

#include "framework/prelude.h"

namespace zantrix {

/// The kinds of record that level data may hold.
void RegisterLevelData(Types& types);

}  // namespace zantrix
