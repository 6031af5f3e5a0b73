/*
 * Adds the score components to the type registry in one call. Some includes complete types, such
 * as SimpleSlider and TransitionControl, that the components' headers only forward-declare.
 */
#include "level/score/module.h"

#include "engine/reflect/types.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/popups/transition.h"
#include "framework/widgets/simple_slider.h"
#include "level/score/canvas_in_game.h"
#include "level/score/hex_shape_effect.h"
#include "level/score/level_captions.h"
#include "level/score/target_bar.h"
#include "level/score/ui_score.h"

namespace zantrix {

void RegisterScore(Types& types) {
  types.Add<TargetBar, UIScore, HexShapeEffect, HexaShapePool, CanvasInGame, LevelText, UILevelDisplay>();
}

}  // namespace zantrix
