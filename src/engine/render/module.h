#pragma once

namespace engine {

class Types;

void RegisterRendering(Types& types);

}  // namespace engine
