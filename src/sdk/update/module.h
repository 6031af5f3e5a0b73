#pragma once

namespace engine {
class Types;
}  // namespace engine

namespace varnok {

void RegisterUpdatePrompt(engine::Types& types);

}  // namespace varnok
