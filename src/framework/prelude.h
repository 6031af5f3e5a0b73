#pragma once

// What nearly every file of the game needs, and the engine's names without their prefix.

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/message_bus.h"
#include "platform/log.h"

namespace engine {
class Types;
}  // namespace engine

namespace zantrix {

using namespace engine;
using platform::Log;

}  // namespace zantrix
