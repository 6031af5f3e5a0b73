#pragma once

namespace engine {

class Types;

/// Input, the widgets and the layouts.
void RegisterWidgets(Types& types);

}  // namespace engine
