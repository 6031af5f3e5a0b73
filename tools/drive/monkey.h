#pragma once

#include "drive/driver.h"

namespace zantrix {

/// Makes random gestures with short random waits between them: taps and double taps, drags, and pauses of the
/// application. The same seed makes the same ones.
void Monkey(Driver& driver, int gestures);

}  // namespace zantrix
