#pragma once

#include <string_view>

#include "drive/driver.h"

namespace zantrix {

/// Waits for a rewarded video to be ready, which on a first run without a server takes five seconds.
void AwaitVideo(Driver& driver);
/// Sits through the advertisement that is showing. Throws when there is none.
void WatchAd(Driver& driver);
/// Taps a button that offers a video, and watches it to its end.
void WatchVideo(Driver& driver, std::string_view button);

}  // namespace zantrix
