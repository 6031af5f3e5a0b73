#pragma once

namespace engine {

class Types;

void RegisterTweens(Types& types);

}  // namespace engine
