#pragma once

namespace engine {
class Types;
}  // namespace engine

namespace varnok {

/// Comes after the SDK's other modules: start-up steps run in this order, and the fetch may take long.
void RegisterSdkConfig(engine::Types& types);

}  // namespace varnok
