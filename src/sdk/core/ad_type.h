#pragma once

#include "engine/reflect/fields.h"

namespace varnok {

enum class AdType { Banner, Interstitial, Reward, AppOpen };
ENUM_NAMES(AdType, Banner, Interstitial, Reward, AppOpen)

}  // namespace varnok
