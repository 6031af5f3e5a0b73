#include "sdk/config/module.h"

#include "engine/reflect/types.h"
#include "sdk/config/config_init.h"

namespace varnok {

void RegisterSdkConfig(engine::Types& types) { types.Add<VConfigInit>(); }

}  // namespace varnok
