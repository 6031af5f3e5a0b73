/*
 * Connects the sandbox to the program: first it registers the types of its sheets, cards and
 * forms, then it plugs one sandbox class into the Vendor socket of each service interface, so that
 * calls made through those interfaces end in the sandbox.
 */
#include "sandbox/module.h"

#include "engine/device/vendor.h"
#include "engine/reflect/types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "sandbox/ad_cards.h"
#include "sandbox/sandbox_ad_network.h"
#include "sandbox/sandbox_advertising_id.h"
#include "sandbox/sandbox_app_analytics.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_consent.h"
#include "sandbox/sandbox_haptics.h"
#include "sandbox/sandbox_notifications.h"
#include "sandbox/sandbox_sign_in.h"
#include "sandbox/sandbox_store.h"

namespace zantrix {

void RegisterSandbox(Types& types) {
  types.Add<SignInSheet, PurchaseSheet>();
  types.Add<AdCard, AdBanner, ConsentForm>();
  // The two ad networks share a base class but fill separate sockets, so each keeps its own ready
  // formats, counts and listeners.
  Vendor<platform::IIronSource>::Plug<SandboxIronSource>();
  Vendor<platform::IAppLovinMax>::Plug<SandboxMax>();
  Vendor<platform::IConsent>::Plug<SandboxConsent>();
  Vendor<platform::IAdvertisingId>::Plug<SandboxAdvertisingId>();
  Vendor<platform::IAppAnalytics>::Plug<SandboxAppAnalytics>();
  Vendor<platform::IAttribution>::Plug<SandboxAttribution>();
  Vendor<platform::IHaptics>::Plug<SandboxHaptics>();
  Vendor<platform::INotifications>::Plug<SandboxNotifications>();
  Vendor<platform::IFacebook>::Plug<SandboxFacebook>();
  Vendor<platform::IPlayGames>::Plug<SandboxPlayGames>();
  Vendor<platform::IPurchasing>::Plug<SandboxStore>();
}

}  // namespace zantrix
