#include "engine/module.h"

#include "engine/core/engine.h"
#include "engine/device/http.h"
#include "engine/device/workers.h"

namespace engine {

void RegisterEngine([[maybe_unused]] Types& types) {
  // Systems of the same phase run in this order.
  Engine::Every(Phase::Input, Http::Poll);
  Engine::AtShutdown(Workers::Stop);
}

}  // namespace engine
