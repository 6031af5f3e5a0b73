#pragma once

#include "drive/driver.h"

namespace zantrix {

/// Does, by pointer, the one thing that an announcement, an explanation or a tutorial is asking for, and waits for
/// its effect. Returns false when none is asking for anything: `while (FollowLesson(driver)) {}` sees them all through.
/// The beginner's hints are only advice, and are followed with `followHints`.
bool FollowLesson(Driver& driver, bool followHints = true);

}  // namespace zantrix
