#include "sandbox/module.h"

#include "engine/device/vendor.h"
#include "sandbox/sandbox_haptics.h"

namespace zantrix {

void RegisterSandbox([[maybe_unused]] Types& types) { Vendor<platform::IHaptics>::Plug<SandboxHaptics>(); }

}  // namespace zantrix
