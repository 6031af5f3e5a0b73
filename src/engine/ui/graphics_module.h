#pragma once

namespace engine {

class Types;

/// Canvases and what is drawn on them.
void RegisterGraphics(Types& types);

}  // namespace engine
