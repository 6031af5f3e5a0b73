/*
 * Makes the input, widget and layout classes known to the type registry and hooks input dispatch
 * and layout updates into their engine phases.
 */
#include "engine/ui/widgets_module.h"

#include "engine/core/engine.h"
#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterWidgets(Types& types) {
  types.Add<HitArea, Button, Slider, InputField, ScrollView, RecyclingList>();
  types.Add<LayoutElement, TextFitter, RowLayout, ColumnLayout, GridLayout>();
  Engine::Every(Phase::Input, &Input::Dispatch);
  Engine::Every(Phase::Layout, &Layout::UpdateAll);
  // Hangs on the event instead of a phase, so it runs when an interruption is raised.
  Engine::OnInterrupted.Subscribe(Owner::App(), &Input::Cancel);
}

}  // namespace engine
