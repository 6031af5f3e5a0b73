/*
 * Declares the function that registers the announcement components with `Types`.
 */
#pragma once

#include "framework/prelude.h"

namespace zantrix {

void RegisterAnnouncements(Types& types);

}  // namespace zantrix
