#pragma once

namespace engine {

class Types;

/// Registers the engine's own components and systems.
void RegisterEngine(Types& types);

}  // namespace engine
