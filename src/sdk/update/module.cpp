/*
 * Registers the two update components with the engine's types and schedules
 * `CorePopupForceUpdate::Init` for after the first scene.
 */
#include "sdk/update/module.h"

#include "engine/core/engine.h"
#include "engine/reflect/types.h"
#include "sdk/update/force_update.h"

namespace varnok {

void RegisterUpdatePrompt(engine::Types& types) {
  types.Add<CorePopupForceUpdate, VarnokPopupForceUpdate>();
  engine::Engine::At(engine::Moment::AfterFirstScene, &CorePopupForceUpdate::Init);
}

}  // namespace varnok
