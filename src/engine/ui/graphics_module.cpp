/*
 * Registers the canvas, group, clip, image, shape, text and effect components with the caller's
 * registry in one call.
 */
#include "engine/ui/graphics_module.h"

#include "engine/reflect/types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_effect.h"

namespace engine {

void RegisterGraphics(Types& types) { types.Add<Canvas, CanvasGroup, Clip, Image, Shape, Text, UIEffect>(); }

}  // namespace engine
