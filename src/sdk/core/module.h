#pragma once

namespace engine {
class Types;
}  // namespace engine

namespace varnok {

void RegisterSdkCore(engine::Types& types);

}  // namespace varnok
