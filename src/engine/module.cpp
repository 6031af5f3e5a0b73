#include "engine/module.h"

#include "engine/audio/speaker.h"
#include "engine/core/engine.h"
#include "engine/device/http.h"
#include "engine/device/key_value_store.h"
#include "engine/device/workers.h"
#include "engine/reflect/types.h"
#include "engine/render/module.h"
#include "engine/tween/module.h"
#include "engine/ui/graphics_module.h"
#include "engine/ui/widgets_module.h"

namespace engine {

void RegisterEngine(Types& types) {
  RegisterGraphics(types);
  RegisterRendering(types);
  // Systems of the same phase run in this order.
  Engine::Every(Phase::Input, Http::Poll);
  Engine::AtShutdown(Workers::Stop);
  // A pause writes what a failed commit left in memory, and folds the journal while the player is away.
  Engine::OnPaused.Subscribe(Owner::App(), &KeyValueStore::FoldJournal);
  RegisterTweens(types);
  RegisterWidgets(types);
  Engine::Every(Phase::Layout, Speaker::WarmUp);
}

}  // namespace engine
