#pragma once

namespace engine {
class Types;
}  // namespace engine

namespace varnok {

void RegisterSdkAnalytics(engine::Types& types);

}  // namespace varnok
