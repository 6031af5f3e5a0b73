#pragma once

namespace zantrix {

/// Broadcast after every purchase of a pack or a bundle, so that whatever shows an offer can refresh.
struct IBuyPackSignal {};

}  // namespace zantrix
