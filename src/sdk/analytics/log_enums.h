#pragma once

#include "sdk/core/ad_type.h"

namespace varnok {

enum class LevelStatus { Fail, Pass, ReplayPass, ReplayFail, Skip };

/// Whether the player gained a resource or spent it.
enum class FlowType { Source, Sink };

}  // namespace varnok
