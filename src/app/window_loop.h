#pragma once

#include "app/application.h"

namespace zantrix {

/// Plays the game in a window until it is closed. Throws when the window or the game cannot be started.
void RunInWindow(ApplicationOptions options);

}  // namespace zantrix
