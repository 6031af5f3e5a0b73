#include "sandbox/module.h"

#include "engine/device/vendor.h"
#include "sandbox/sandbox_advertising_id.h"
#include "sandbox/sandbox_app_analytics.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_haptics.h"

namespace zantrix {

void RegisterSandbox([[maybe_unused]] Types& types) {
  Vendor<platform::IAdvertisingId>::Plug<SandboxAdvertisingId>();
  Vendor<platform::IAppAnalytics>::Plug<SandboxAppAnalytics>();
  Vendor<platform::IAttribution>::Plug<SandboxAttribution>();
  Vendor<platform::IHaptics>::Plug<SandboxHaptics>();
}

}  // namespace zantrix
